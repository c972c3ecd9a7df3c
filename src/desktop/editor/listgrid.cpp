#include "listgrid.h"

#include "accessiblenames.h"
#include "announcer.h"
#include "cellpicture.h"
#include "colours.h"
#include "commandwords.h"
#include "layoutgeometry.h"
#include "picturewidget.h"
#include "listcolours.h"
#include "pictures.h"
#include "qtstd.h"
#include "uifont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace robomichi {

namespace {

const QColor kListTabColour(210, 229, 253);
const QColor kListTabUnselected(150, 206, 253);

} // namespace

ListGrid::ListGrid(const QFont &labelFont, QWidget *parent)
    : TabStrip(parent)
{
    setObjectName(QStringLiteral("FlatTab2"));
    setAccessibleName(toQString(commandWord("FlatTab2")));
    setFont(uiFont(14));
    setTabPosition(TabStrip::fpTop);
    setTabHeight(20);
    resize(625, 237);
    setTabs({toQString(listTitle(0)), toQString(listTitle(1)), toQString(listTitle(2))});
    for (int l = 0; l < kListCount; ++l) {
        auto *box = new QScrollArea;
        box->setObjectName(QStringLiteral("ScrollBox%1").arg(l + 1));
        box->setAccessibleName(toQString(listName(l)));
        box->setFrameShape(QFrame::NoFrame);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setWidgetResizable(false);
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("ScrollBox%1Content").arg(l + 1));
        fillBackground(content, kListColours[l]);
        box->setWidget(content);
        fillBackground(box->viewport(), kListColours[l]);
        // The bar below the lists holds their position: the wheel turns over a
        // list go to the list's sideways bar (the list has no other direction),
        // and whatever moves the list takes the bar along.
        box->viewport()->installEventFilter(this);
        connect(box->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                [this, l](int position) { listScrolled(l, position); });
        mScrollBoxes[l] = box;
        addPage(box);
    }

    // The scroll bar lies over the bottom 17 pixels of the list area.
    mScrollBar = new QScrollBar(Qt::Horizontal, this);
    mScrollBar->setObjectName(QStringLiteral("FlatScrollbar1"));
    mScrollBar->setGeometry(1, 219, 622, 17);
    mScrollBar->setPageStep(30);
    mScrollBar->setAccessibleName(QStringLiteral(u"メニューの横スクロール"));
    connect(mScrollBar, &QScrollBar::valueChanged, this, &ListGrid::scrollLists);

    setTabIndex(0);
    mScrollBoxes[0]->show();
    mScrollBoxes[1]->hide();
    mScrollBoxes[2]->hide();
    for (int l = 0; l < kListCount; ++l)
        buildGrid(l, labelFont);
    mScrollBar->raise();

    setColor(kListTabColour);
    setColor(1, kListTabUnselected);
    connect(this, &TabStrip::tabIndexSet, this, &ListGrid::showSelectedList);
}

// Grid building: every cell, label and number where the core's layout puts
// it (layoutgeometry.h).
void ListGrid::buildGrid(int list, const QFont &labelFont)
{
    QWidget *content = mScrollBoxes[list]->widget();
    const QPixmap smallEmpty = Pictures::emptySmallCell();
    const QPixmap largeEmpty = Pictures::emptyLargeCell();
    const auto place = [](QWidget *w, const LayoutBox &box) { w->setGeometry(box.x, box.y, box.width, box.height); };
    // Created step by step, each step's repeat cell first, so the controls
    // stack and follow one another in that order.
    for (int k = 0; k < repeatCellCount(list); ++k) {
        auto *rep = new PictureWidget(content);
        rep->setObjectName(QStringLiteral("MlxImg1%1%2").arg(list).arg(k));
        Pictures::show(rep, smallEmpty);
        place(rep, cellBox(list, Lane::Repeat, k));
        rep->setVisible(list == 0);
        rep->setRole(PictureWidget::Role::Cell);
        mRepeatCells[list][k] = rep;
        mCellPlaces.insert(rep, {list, Lane::Repeat, k});

        if (list == 0 && k == kMainSteps) {
            // The 25th repeat cell takes drops but lies under a cover in the
            // list's colour.
            auto *cover = new QLabel(content);
            cover->setObjectName(QStringLiteral("FlatImage46"));
            cover->setAccessibleName(QStringLiteral(u"メニューの終わり"));
            Pictures::show(cover, Pictures::endCover());
            place(cover, endCoverBox());
            cover->show();
            cover->raise();
            break;
        }

        auto *act = new PictureWidget(content);
        act->setObjectName(QStringLiteral("MlxImg2%1%2").arg(list).arg(k));
        Pictures::show(act, largeEmpty);
        place(act, cellBox(list, Lane::Action, k));
        act->setRole(PictureWidget::Role::Cell);
        mActionCells[list][k] = act;
        mCellPlaces.insert(act, {list, Lane::Action, k});

        auto *cond = new PictureWidget(content);
        cond->setObjectName(QStringLiteral("MlxImg3%1%2").arg(list).arg(k));
        Pictures::show(cond, largeEmpty);
        place(cond, cellBox(list, Lane::Condition, k));
        cond->setRole(PictureWidget::Role::Cell);
        mConditionCells[list][k] = cond;
        mCellPlaces.insert(cond, {list, Lane::Condition, k});

        auto *value = new PictureWidget(content);
        value->setObjectName(QStringLiteral("MlxLbl1%1%2").arg(list).arg(k));
        value->setFont(labelFont);
        value->setRole(PictureWidget::Role::ValueLabel);
        value->setText(QStringLiteral("1"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->hide();
        place(value, valueLabelBox(list, k, value->fontMetrics().height()));
        mValueLabels[list][k] = value;

        auto *number = new QLabel(QString::number(k + 1), content);
        number->setObjectName(QStringLiteral("MlxLbl2%1%2").arg(list).arg(k));
        number->setFont(labelFont);
        number->setAlignment(Qt::AlignCenter);
        place(number, stepNumberBox(list, k, number->fontMetrics().height()));
        number->setAttribute(Qt::WA_TransparentForMouseEvents);
        number->setAccessibleName(toQString(stepPlace(list, k)));
        mStepLabels[list][k] = number;
    }

    auto *frame = new QFrame(content);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    setTextColour(frame, Qt::red);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->move(0, 0);
    frame->hide();
    mDropFrames[list] = frame;

    // The scroll range is the right edge of the furthest control.
    content->resize(listContentWidth(list), kListContentHeight);
}

PictureWidget *ListGrid::cell(int list, Lane lane, int step) const
{
    switch (lane) {
    case Lane::Repeat: return mRepeatCells[list][step];
    case Lane::Action: return mActionCells[list][step];
    case Lane::Condition: break;
    }
    return mConditionCells[list][step];
}

std::optional<ListGrid::CellPlace> ListGrid::locate(const PictureWidget *cell) const
{
    const auto found = mCellPlaces.constFind(cell);
    if (found == mCellPlaces.constEnd())
        return std::nullopt;
    return *found;
}

void ListGrid::showCell(int list, Lane lane, int step, CellCode code, std::int32_t repeatCount, bool countChanged)
{
    CellCode &shown = mShownCodes[list][int(lane) - 1][step];
    PictureWidget *c = cell(list, lane, step);
    // The repeat lane's repeat picture shows the count, so it follows the count too.
    const bool showsCount = lane == Lane::Repeat && category(code) == kCatRepeat;
    if (shown == code && !c->pixmap().isNull() && !(showsCount && countChanged))
        return;
    shown = code;
    Pictures::show(c, Pictures::cellPicture(lane, code, repeatCount));
    c->setTag(code);
}

void ListGrid::showMenu(const Menu &menu)
{
    const bool countChanged = menu.repeatCount != mShownRepeatCount;
    mShownRepeatCount = menu.repeatCount;
    for (int l = 0; l < kListCount; ++l) {
        const MenuList &ml = menu.lists[l];
        for (int r = 0; r < repeatCellCount(l); ++r)
            showCell(l, Lane::Repeat, r, ml.repeat[r], menu.repeatCount, countChanged);
        for (int k = 0; k < stepCount(l); ++k) {
            showCell(l, Lane::Action, k, ml.action[k], menu.repeatCount, countChanged);
            showCell(l, Lane::Condition, k, ml.condition[k], menu.repeatCount, countChanged);
            PictureWidget *label = mValueLabels[l][k];
            const ValueLabel &v = ml.labels[k];
            label->setTag(v.number);
            if (const QString caption = toQString(v.caption); label->text() != caption)
                label->setText(caption);
            if (label->isHidden() == v.shown)
                label->setVisible(v.shown);
        }
    }
    nameControls(menu);
}

// The names a screen reader reads follow the menu: a cell's name says what it
// holds and, for times and counts, the value shown.
void ListGrid::nameControls(const Menu &menu)
{
    const auto setName = [](QWidget *w, const QString &name) {
        if (w->accessibleName() != name)
            w->setAccessibleName(name);
    };
    // A cell's tooltip is its name and the keys that work on it. The focused
    // cell's new name (after a drop, a delete or an undo there) is said: a
    // screen reader does not read a change of name in place. (After a command
    // of the cell menu the focus comes back to the cell, which says it.)
    const auto setCellName = [](QWidget *w, const QString &name) {
        if (w->accessibleName() == name)
            return;
        w->setAccessibleName(name);
        if (w == QApplication::focusWidget() && !QApplication::activePopupWidget())
            Announcer::say(w, name);
        w->setToolTip(name + QStringLiteral(u"\nEnter: 持っているアイコンを置く　Delete: 消去\nShift+F10: メニュー"));
    };
    for (int l = 0; l < kListCount; ++l) {
        for (int r = 0; r < repeatCellCount(l); ++r)
            setCellName(mRepeatCells[l][r], toQString(cellName(menu, l, Lane::Repeat, r)));
        for (int k = 0; k < stepCount(l); ++k) {
            setCellName(mActionCells[l][k], toQString(cellName(menu, l, Lane::Action, k)));
            setCellName(mConditionCells[l][k], toQString(cellName(menu, l, Lane::Condition, k)));
            setName(mValueLabels[l][k], toQString(valueLabelName(menu, l, k)));
        }
    }
}

QRect ListGrid::listArea() const
{
    const QScrollArea *box = mScrollBoxes[0];
    return QRect(box->mapToGlobal(QPoint(0, 0)), box->size());
}

QRect ListGrid::cellArea(int list, Lane lane, int step) const
{
    // Cells are children of the list's scrolling content, so one mapping gives
    // every cell's place on the screen.
    const QWidget *content = mScrollBoxes[list]->widget();
    return cell(list, lane, step)->geometry().translated(content->mapToGlobal(QPoint(0, 0)));
}

void ListGrid::showDropFrame(int list, Lane lane, int step)
{
    QFrame *frame = mDropFrames[list];
    frame->setGeometry(cell(list, lane, step)->geometry());
    frame->raise();
    frame->show();
}

void ListGrid::hideDropFrames()
{
    for (QFrame *frame : mDropFrames)
        frame->hide();
}

void ListGrid::showRunningStep(int list, int step, bool follow)
{
    for (int l = 0; l < kListCount; ++l) {
        if (mRunFrames[l] && (l != list || step < 0))
            mRunFrames[l]->hide();
    }
    if (list < 0 || list >= kListCount || step < 0 || step >= (list == 0 ? kMainRepeatCells : kSubSteps))
        return;
    QFrame *&frame = mRunFrames[list];
    if (!frame) {
        frame = new QFrame(mScrollBoxes[list]->widget());
        frame->setObjectName(QStringLiteral("RunFrame%1").arg(list));
        frame->setFrameShape(QFrame::Box);
        frame->setLineWidth(3);
        setTextColour(frame, QColor(0, 120, 215));
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The main list's 25th repeat cell stands alone; a step has all three lanes.
    QRect area = cell(list, Lane::Repeat, step)->geometry();
    if (step < stepCount(list))
        area = area.united(cell(list, Lane::Action, step)->geometry()).united(cell(list, Lane::Condition, step)->geometry());
    frame->setGeometry(area.adjusted(-3, -3, 3, 3));
    frame->raise();
    frame->show();
    // The list and the part of it shown stay as the user chose them, unless
    // the user asked to follow the run.
    if (!follow)
        return;
    if (selectedList() != list)
        setTabIndex(list);
    mScrollBoxes[list]->ensureWidgetVisible(frame, 8, 0);
}

int ListGrid::laneTop(Lane lane) const
{
    // Counted from the scroll box: a scroll area's viewport is only placed when
    // the window is first laid out.
    return mScrollBoxes[0]->y() + cell(0, lane, 0)->y();
}

QPoint ListGrid::valueLabelPosition(int list, int step) const
{
    return mValueLabels[list][step]->pos();
}

// List switching: the selected list's box is shown, the others hidden, and the
// scroll bar takes the list's range; it is shown with the main list only.
void ListGrid::showSelectedList()
{
    const int n = selectedList();
    if (n < 0 || n >= kListCount)
        return;
    for (int l = 0; l < kListCount; ++l)
        mScrollBoxes[l]->setVisible(l == n);
    updateScrollBar(n);
    mScrollBar->setVisible(n == 0);
    emit listShown(n);
}

void ListGrid::updateScrollBar(int list)
{
    QScrollArea *box = mScrollBoxes[list];
    const int range = box->widget()->width();
    const QSignalBlocker block(mScrollBar);
    mScrollBar->setMinimum(0);
    mScrollBar->setMaximum(range - 570);
    mScrollBar->setValue(box->horizontalScrollBar()->value());
}

void ListGrid::scrollLists(int position)
{
    const int n = selectedList();
    if (n >= 0 && n < kListCount)
        mScrollBoxes[n]->horizontalScrollBar()->setValue(position);
}

void ListGrid::listScrolled(int list, int position)
{
    if (!mScrollBar || list != selectedList())
        return;
    // The bar reaches 53 pixels further than the list can scroll; there the
    // list stands at its end, and the bar is not pulled back.
    const QScrollBar *own = mScrollBoxes[list]->horizontalScrollBar();
    if (position != qBound(own->minimum(), mScrollBar->value(), own->maximum()))
        mScrollBar->setValue(position);
}

bool ListGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        for (QScrollArea *box : mScrollBoxes) {
            if (watched == box->viewport()) {
                QCoreApplication::sendEvent(box->horizontalScrollBar(), event);
                event->accept();
                return true;
            }
        }
    }
    return TabStrip::eventFilter(watched, event);
}

void ListGrid::showEvent(QShowEvent *event)
{
    TabStrip::showEvent(event);
    const int n = selectedList();
    if (n >= 0 && n < kListCount)
        updateScrollBar(n);
}

} // namespace robomichi
