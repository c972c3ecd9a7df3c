#include "dragcontroller.h"
#include "qtstd.h"

#include "accessiblenames.h"
#include "captionplacement.h"
#include "listgrid.h"
#include "editordocument.h"
#include "palette.h"
#include "paletteicons.h"
#include "pictures.h"
#include "picturewidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <cstdlib>

namespace robomichi {

namespace {

// The drag image of the two repeat icons: the small repeat-lane picture, at the
// size of a repeat cell, centred on the mouse.
constexpr QSize kSmallDragSize(28, 28);

bool isRepeatCategory(int cat) { return cat == kCatRepeat || cat == kCatRepeatStart; }

} // namespace

DragController::DragController(QWidget *client, Palette &palette, ListGrid &lists, EditorDocument &document)
    : QObject(client->window()), mWindow(client->window()), mClient(client), mPalette(palette), mLists(lists),
      mDocument(document)
{
    setObjectName(QStringLiteral("DragController"));
    buildDragImage();

    for (int n = 1; n <= kPaletteIconCount; ++n) {
        PictureWidget *icon = mPalette.icon(n);
        connect(icon, &PictureWidget::mousePressed, this, &DragController::palettePressed);
        connect(icon, &PictureWidget::mouseMoved, this, &DragController::paletteMoved);
        connect(icon, &PictureWidget::mouseReleased, this, &DragController::paletteReleased);
    }
    // The time preset icons and the repeat icon open their value dialogs on a
    // double click.
    for (int k = 0; k < kPresetCount; ++k)
        connect(mPalette.icon(presetIcon(k)), &PictureWidget::doubleClicked, this, &DragController::doubleClicked);
    connect(mPalette.icon(kIconRepeat), &PictureWidget::doubleClicked, this, &DragController::doubleClicked);

    // Stands for a mouse hook of the GUI thread: sees every mouse event, whichever
    // widget it is for, before that widget handles it.
    qApp->installEventFilter(this);
}

DragController::~DragController()
{
    qApp->removeEventFilter(this);
    endCursor();
}

void DragController::buildDragImage()
{
    mDragImage = new QWidget(mClient);
    mDragImage->setObjectName(QStringLiteral("Panel1"));
    mDragImage->resize(55, 55);
    mDragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    mDragImage->hide();

    mDragPicture = new PictureWidget(mDragImage);
    mDragPicture->setObjectName(QStringLiteral("FlatImage31"));
    mDragPicture->setGeometry(0, 0, 55, 55);
    mDragPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mDragPicture->setAttribute(Qt::WA_TransparentForMouseEvents);

    mDragCaption = new QLabel(mDragImage);
    mDragCaption->setObjectName(QStringLiteral("Label155"));
    mDragCaption->setFont(mPalette.presetLabel(0)->font());
    mDragCaption->resize(31, mDragCaption->fontMetrics().height());
    mDragCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    mDragCaption->hide();
}

bool DragController::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // A drag lives only while the left button is held. A move without it
        // means its release went elsewhere (another program's grab, say):
        // the drag ends where it is, without a drop.
        if (!(static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)) {
            endDrag(false);
            break;
        }
        if (mDragging)
            followDrag(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (mDragging)
            followDrag(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease: {
        // The pressed icon normally gets the release, but any left release ends
        // the drag, whichever widget it reaches, and drops as the icon's would.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mDragging)
            followDrag(mouse->globalPosition().toPoint());
        if (mouse->button() == Qt::LeftButton)
            endDrag(true);
        break;
    }
    case QEvent::KeyPress:
        if (mDragging && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            endDrag(false);
            return true;
        }
        break;
    case QEvent::Show: {
        // A popup (a menu opened by its key mid-drag, for one) takes the mouse,
        // and the release will go to it: the drag is given up at once.
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow() && widget->windowType() == Qt::Popup)
            endDrag(false);
        break;
    }
    case QEvent::WindowDeactivate:
        // Another window or program takes the keyboard and, with it, the mouse.
        if (watched == mWindow)
            endDrag(false);
        break;
    case QEvent::ApplicationStateChange:
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
            endDrag(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DragController::palettePressed(PictureWidget *, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos)
{
    if (mSuppressPress) {
        mSuppressPress = false;
        return;
    }
    if (button != Qt::LeftButton || mDragging)
        return;
    mThreshold = kDragThreshold;
    mPressPoint = pos;
}

void DragController::paletteMoved(PictureWidget *sender, Qt::KeyboardModifiers, QPoint pos)
{
    if (mThreshold <= 0)
        return;
    if (std::abs(pos.x() - mPressPoint.x()) > mThreshold || std::abs(pos.y() - mPressPoint.y()) > mThreshold) {
        mThreshold = 0;
        mDragging = true;
        startDrag(sender, sender->mapToGlobal(pos));
    }
}

void DragController::startDrag(PictureWidget *icon, QPoint mouse)
{
    const CellCode code = icon->tag();
    const int cat = category(code);

    mDragImage->hide();
    mDragPicture->setScaledContents(false);

    mDragCaption->hide();
    if (cat == kCatTimePreset) {
        const int k = presetNumber(code);
        mDragCaption->setText(k < kPresetCount ? mPalette.presetLabel(k)->text() : QString());
        mDragCaption->show();
    } else if (cat == kCatRepeat) {
        mDragCaption->setText(QString());
        mDragCaption->show();
    }

    mDragCode = code;
    mDragPicture->setTag(code);
    mDragPicture->setAccessibleName(toQString(codeName(mDocument.menu(), code)));

    QWidget *client = mClient;
    if (isRepeatCategory(cat)) {
        Pictures::show(mDragPicture, cat == kCatRepeat ? Pictures::smallRepeat(mDocument.menu().repeatCount)
                                                       : Pictures::smallRepeatStart());
        mDragImage->resize(kSmallDragSize);
        mGrabOffset = QPoint(mDragImage->width() / 2, 0);
        const QPoint topLeft(mouse.x() - mDragImage->width() / 2, mouse.y() - mDragImage->height() / 2);
        mDragImage->move(client->mapFromGlobal(topLeft));
    } else {
        Pictures::show(mDragPicture, icon->pixmap());
        mDragImage->resize(icon->size());
        const QPoint iconTopLeft = icon->mapToGlobal(QPoint(0, 0));
        mGrabOffset = mouse - iconTopLeft;
        mDragImage->move(client->mapFromGlobal(iconTopLeft));
    }
    mDragPicture->setGeometry(0, 0, mDragImage->width(), mDragImage->height());
    placeCaption(mDragCaption, mDragPicture, 0, 0);

    mDragImage->raise();
    mDragging = true;
    if (!mCursorSaved) {
        QApplication::setOverrideCursor(Pictures::dragCursor(mWindow->devicePixelRatioF()));
        mCursorSaved = true;
    }
    mDragImage->show();
}

void DragController::followDrag(QPoint mouse)
{
    if (!mDragging)
        return;
    const QPoint p = mClient->mapFromGlobal(mouse) - mGrabOffset;
    const int top = isRepeatCategory(category(mDragCode)) ? p.y() - mDragImage->height() / 2 : p.y();
    mDragImage->move(p.x(), top);
    findDropTarget();
}

void DragController::findDropTarget()
{
    // The drag image's corners, its bottom-right one just outside it as the
    // window system counts a client rectangle.
    const QPoint origin = mDragImage->mapToGlobal(QPoint(0, 0));
    const int w = mDragImage->width();
    const int h = mDragImage->height();
    const QPoint corners[4] = {origin, origin + QPoint(w, 0), origin + QPoint(0, h), origin + QPoint(w, h)};

    const QRect grid = mLists.listArea();
    for (const QPoint &c : corners) {
        if (!grid.contains(c)) {
            clearDropTarget();
            return;
        }
    }

    const int list = mLists.selectedList();
    Lane lane;
    if (list < 0 || list >= kListCount || !laneOfCategory(category(mDragCode), &lane)) {
        clearDropTarget();
        return;
    }

    const Menu &menu = mDocument.menu();
    const int cells = lane == Lane::Repeat ? repeatCellCount(list) : stepCount(list);
    int hits = 0;
    int hitStep = -1;
    for (int k = 0; k < cells && hits < 2; ++k) {
        const QRect r = mLists.cellArea(list, lane, k);
        bool hit = false;
        for (const QPoint &c : corners)
            hit = hit || r.contains(c);
        // Testing the rules only for a cell under the image gives the same count
        // as testing every eligible cell.
        if (hit && isEligible(menu, list, lane, k, mDragCode)) {
            ++hits;
            hitStep = k;
        }
    }
    if (hits != 1) {
        clearDropTarget();
        return;
    }
    if (mTarget.list == list && mTarget.step == hitStep)
        return;
    if (mTarget.isSet())
        clearDropTarget();
    mTarget.list = list;
    mTarget.step = hitStep;
    mTarget.lane = lane;
    mLists.showDropFrame(list, lane, hitStep);
}

void DragController::clearDropTarget()
{
    mLists.hideDropFrames();
    mTarget.list = -1;
    mTarget.step = -1;
}

void DragController::paletteReleased(PictureWidget *, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint)
{
    mThreshold = 0;
    if (button != Qt::LeftButton || !mDragging)
        return;
    endDrag(true);
}

void DragController::endDrag(bool drop)
{
    mThreshold = 0;
    if (!mDragging)
        return;
    mDragging = false;
    endCursor();
    const DropTarget target = mTarget;
    clearDropTarget();
    if (drop && target.isSet())
        mDocument.dropIcon(target, mDragCode);
    mDragImage->hide();
}

void DragController::endCursor()
{
    if (mCursorSaved) {
        QApplication::restoreOverrideCursor();
        mCursorSaved = false;
    }
}

void DragController::doubleClicked(PictureWidget *)
{
    mThreshold = 0;
    mSuppressPress = true;
}

} // namespace robomichi
