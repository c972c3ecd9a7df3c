/*
 * Builds the program's fixed-size window and then keeps it in step with the menu that mDoc holds.
 * When the document signals a change, syncFromMenu rewrites pictures, captions and accessible
 * names where they differ. The two tab strips steer each other, since the applied palette page and
 * the sub-lists exclude one another; mCreating holds those slots back until the controls exist.
 * The outer scroll bar and the shown list's own bar follow each other. Construction order matters:
 * menus, strips, palette, grids, first sync, then the helper objects that take the window.
 */
#include "mainwindow.h"

#include "abortflag.h"
#include "accessiblenames.h"
#include "cellmenu.h"
#include "dragcontroller.h"
#include "filecommands.h"
#include "keyboardcontroller.h"
#include "picturewidget.h"
#include "tabstrip.h"
#include "listcolours.h"
#include "pictures.h"
#include "positionpanel.h"
#include "printcommands.h"
#include "aboutbox.h"
#include "listingwindow.h"
#include "transfercommand.h"
#include "uifont.h"
#include "windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace robomichi {

namespace {

const QColor kWindowColour(230, 230, 230);
const QColor kPaletteColour(232, 242, 235);
const QColor kPaletteUnselected(213, 233, 219);
const QColor kListTabColour(210, 229, 253);
const QColor kListTabUnselected(150, 206, 253);

void fillWith(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // parent would show through.
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

// The rounded frames that group the applied icons on the second palette page.
class RoundFrame : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 160, 130), 2));
        p.setBrush(QColor(244, 250, 246));
        // The pen is 2 wide and centred on the outline, so the inset of 1 keeps its outer half
        // inside the widget instead of clipped at the edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
};

// Writes only a name that differs, so a full sync leaves the controls whose content stayed the
// same alone.
void setName(QWidget *w, const QString &name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

QLabel *heading(QWidget *parent, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setFont(uiFont(16, true));
    label->adjustSize();
    label->move(x, y);
    return label;
}

} // namespace

void MainWindow::applyApplicationSetup(QApplication &app)
{
    app.setApplicationName(QStringLiteral("robomichi"));
    app.setApplicationDisplayName(QString());
    app.setWindowIcon(Pictures::programIcon());
    QFont f = uiFont(11);
    app.setFont(f);
}

// The flags ask for no maximise button, because the layout fixes the window's size.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("ロボミチ"));
    setFont(uiFont(11));

    mClient = new QWidget(this);
    mClient->setObjectName(QStringLiteral("ClientArea"));
    mClient->setFixedSize(kClientWidth, kClientHeight);
    fillWith(mClient, kWindowColour);
    setCentralWidget(mClient);
    // The window's size follows from the fixed client area and the menu bar, and the user cannot
    // drag it larger or smaller.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The lambda reads the strips when the document calls it, so it can be set before they are
    // built, but the document must not call it before then. The mask cuts an index to one byte: -1
    // would arrive as 255.
    mDoc.setTabIndexSource([this] {
        return MenuDocument::TabIndexes{std::uint8_t(mPaletteTabs->tabIndex() & 0xFF),
                                        std::uint8_t(mListTabs->tabIndex() & 0xFF)};
    });

    buildMenus();

    // Transfer position panel, left.
    mPositionPanel = new TransferPositionPanel(mClient);
    mPositionPanel->setGeometry(6, 4, 218, 491);

    // Action palette: two pages on a tab strip with vertical tabs on its left.
    mPaletteTabs = new TabStrip(mClient);
    mPaletteTabs->setObjectName(QStringLiteral("FlatTab1"));
    mPaletteTabs->setAccessibleName(QStringLiteral(u"動作パレット"));
    mPaletteTabs->setFont(uiFont(14, true));
    mPaletteTabs->setTabPosition(TabStrip::fpLeft);
    mPaletteTabs->setTabWidth(30);
    mPaletteTabs->setTabSpacing(1);
    mPaletteTabs->setGeometry(232, 4, 655, 242);
    mPaletteTabs->setTabs({QStringLiteral("基 本 動 作"), QStringLiteral("応 用 動 作")});
    mBasicPage = new QWidget;
    mBasicPage->setObjectName(QStringLiteral("FlatPanel1"));
    mAppliedPage = new QWidget;
    mAppliedPage->setObjectName(QStringLiteral("FlatPanel2"));
    mPaletteTabs->addPage(mBasicPage);
    mPaletteTabs->addPage(mAppliedPage);

    // List tabs with one scroll box per list.
    mListTabs = new TabStrip(mClient);
    mListTabs->setObjectName(QStringLiteral("FlatTab2"));
    mListTabs->setAccessibleName(QStringLiteral(u"メニュー選択"));
    mListTabs->setFont(uiFont(14));
    mListTabs->setTabPosition(TabStrip::fpTop);
    mListTabs->setTabHeight(20);
    mListTabs->setGeometry(263, 261, 625, 237);
    mListTabs->setTabs({QStringLiteral("メニュー"), QStringLiteral("サブメニュー 1"), QStringLiteral("サブメニュー２")});
    for (int l = 0; l < kListCount; ++l) {
        auto *box = new QScrollArea;
        box->setObjectName(QStringLiteral("ScrollBox%1").arg(l + 1));
        box->setAccessibleName(listName(l));
        box->setFrameShape(QFrame::NoFrame);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The content keeps the size buildGrid gives it. Were it resized to the viewport, the list
        // would have nothing to scroll.
        box->setWidgetResizable(false);
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("ScrollBox%1Content").arg(l + 1));
        fillWith(content, kListColours[l]);
        box->setWidget(content);
        fillWith(box->viewport(), kListColours[l]);
        // The bar below the lists holds their position: the wheel turns over a
        // list go to the list's sideways bar (the list has no other direction),
        // and whatever moves the list takes the bar along.
        box->viewport()->installEventFilter(this);
        // The list number is captured by value, since l goes on counting. The bar this connection
        // feeds is created only after the loop, which is why listScrolled tests for it.
        connect(box->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                [this, l](int position) { listScrolled(l, position); });
        mScrollBoxes[l] = box;
        mListTabs->addPage(box);
    }

    mListScrollBar = new QScrollBar(Qt::Horizontal, mClient);
    mListScrollBar->setObjectName(QStringLiteral("FlatScrollbar1"));
    mListScrollBar->setGeometry(264, 480, 622, 17);
    mListScrollBar->setPageStep(30);
    mListScrollBar->setAccessibleName(QStringLiteral(u"メニューの横スクロール"));
    connect(mListScrollBar, &QScrollBar::valueChanged, this, &MainWindow::scrollLists);

    mRepeatLaneHeader = new QLabel(mClient);
    mRepeatLaneHeader->setObjectName(QStringLiteral("FlatImage28"));
    mActionLaneHeader = new QLabel(mClient);
    mActionLaneHeader->setObjectName(QStringLiteral("FlatImage29"));
    mConditionLaneHeader = new QLabel(mClient);
    mConditionLaneHeader->setObjectName(QStringLiteral("FlatImage30"));
    Pictures::show(mConditionLaneHeader, Pictures::conditionHeader());

    // Needs the action made by buildMenus. Undo stays disabled until the document reports that a
    // step is available.
    updateUndoCommand(false);

    // The palette's tab edge is shared by its two tabs.
    mPaletteTabs->setTabIndex(0);
    mListTabs->setTabIndex(0);
    // With a strip 242 high and a spacing of 1, each tab is (242 - 1) / 2 = 120 high, and the
    // strip becomes 1 + 240 + 1 = 242. The resize matters when the division leaves a remainder.
    const int tabHeight = (mPaletteTabs->height() - mPaletteTabs->tabSpacing()) / 2;
    mPaletteTabs->setTabHeight(tabHeight);
    mPaletteTabs->resize(mPaletteTabs->width(), mPaletteTabs->tabSpacing() + 2 * tabHeight + 1);

    // The starting pages are set by hand, as the slots that otherwise switch them are not yet
    // connected and return early while mCreating is set.
    mAppliedPage->hide();
    mScrollBoxes[0]->show();
    mScrollBoxes[1]->hide();
    mScrollBoxes[2]->hide();

    // The palette comes before the grids, because buildGrid takes its label font from the first
    // preset caption.
    buildPalette();
    for (int l = 0; l < kListCount; ++l)
        buildGrid(l);

    // Lane headers stand level with the main list's first repeat, action and
    // condition cells.
    // (Counted from the tab control and the scroll box: a scroll area's
    // viewport is only placed when the window is first laid out.)
    const auto topInClient = [this](QWidget *w) { return mListTabs->y() + mScrollBoxes[0]->y() + w->y(); };
    mRepeatLaneHeader->setGeometry(232, topInClient(mRepeatCells[0][0]), 30, 28);
    mActionLaneHeader->setGeometry(232, topInClient(mActionCells[0][0]), 30, 56);
    mConditionLaneHeader->setGeometry(232, topInClient(mConditionCells[0][0]), 30, 56);
    Pictures::show(mRepeatLaneHeader, Pictures::repeatHeaderMain());
    Pictures::show(mActionLaneHeader, Pictures::actionHeaderMain());
    nameLaneHeaders(0);

    // The bar lies across the bottom rows of the list strip, y 480 to 496 of a strip that ends at
    // 497, so it has to stay above its sibling to be seen and to take the mouse.
    mListScrollBar->raise();
    // From here on the two tab slots act. Both reach into the cells, the palette icons and the
    // headers, so this must stay after they are built.
    mCreating = false;

    mPaletteTabs->setColor(kPaletteColour);
    mPaletteTabs->setColor(1, kPaletteUnselected);
    fillWith(mBasicPage, kPaletteColour);
    fillWith(mAppliedPage, kPaletteColour);
    mListTabs->setColor(kListTabColour);
    mListTabs->setColor(1, kListTabUnselected);

    connect(mPaletteTabs, &TabStrip::tabIndexSet, this, &MainWindow::showPalettePage);
    connect(mListTabs, &TabStrip::tabIndexSet, this, &MainWindow::showSelectedList);
    connect(&mDoc, &MenuDocument::changed, this, &MainWindow::syncFromMenu);
    connect(&mDoc, &MenuDocument::undoAvailableChanged, this, &MainWindow::updateUndoCommand);

    // Connecting does not replay the document's present state, so the first fill is called
    // directly.
    syncFromMenu();

    // The helpers are handed the whole window, so they are created once its controls exist and
    // show the menu.
    mTransfer = new TransferCommand(*this);
    mDrag = new DragController(*this);
    mCellMenu = new CellMenu(*this);
    mKeyboard = new KeyboardController(*this);

    // At start no control shows the focus: the keys go to the window until
    // Tab or F6 moves the focus into a pane.
    mClient->setFocus(Qt::OtherFocusReason);

    // Centred on the screen, at the size the fixed layout gives it.
    adjustSize();
    placeWindow(*this, nullptr, WindowPlace::Centred);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Creates one menu entry, names it and connects it to a member slot without parameters; the
    // returned action goes into its field for later enabling or listing.
    auto add = [this](QMenu *menu, const QString &text, const char *name, void (MainWindow::*slot)()) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu *file = bar->addMenu(QStringLiteral("ファイル (&F) "));
    file->setObjectName(QStringLiteral("File1"));
    mOpenAction = add(file, QStringLiteral("開く (&O)"), "Open1", &MainWindow::openMenu);
    mSaveAsAction = add(file, QStringLiteral("名前をつけて保存 (&S)"), "Close1", &MainWindow::saveAs);
    file->addSeparator();
    mPrintAction = add(file, QStringLiteral("印刷 (&P)..."), "Print1", &MainWindow::printMenu);
    mPrintAction->setShortcut(QKeySequence::Print);
    mExportPdfAction = add(file, QStringLiteral("PDF に書き出す (&D)..."), "ExportPdf1", &MainWindow::exportPdf);
    mSaveImageAction = add(file, QStringLiteral("画像として保存 (&G)..."), "SaveImage1", &MainWindow::saveImage);
    file->addSeparator();
    mExitAction = add(file, QStringLiteral("終了 (&X)"), "Exit1", &MainWindow::exitProgram);

    QMenu *edit = bar->addMenu(QStringLiteral("編集 (&E)"));
    edit->setObjectName(QStringLiteral("Edit1"));
    mUndoAction = add(edit, QStringLiteral("元に戻す (&U)"), "Undo1", &MainWindow::undo);
    edit->addSeparator();
    mInitialMenuAction = add(edit, QStringLiteral("メニュー初期化 (&P)"), "InitialMenu1", &MainWindow::initialiseMenu);
    mInitialTimesAction = add(edit, QStringLiteral("時間初期化(&T)"), "InitialTime1", &MainWindow::initialiseTimes);
    edit->addSeparator();
    mListingAction = add(edit, QStringLiteral("テキスト表示(&Z)"), "extShow1", &MainWindow::showListing);

    QMenu *run = bar->addMenu(QStringLiteral("実行 (&R)"));
    run->setObjectName(QStringLiteral("Run1"));
    mSendAction = add(run, QStringLiteral("メニュー転送 (&T)"), "DataSend1", &MainWindow::sendMenu);

    QMenu *help = bar->addMenu(QStringLiteral("ヘルプ (&H)"));
    help->setObjectName(QStringLiteral("Help1"));
    mAboutAction = add(help, QStringLiteral("バージョン情報 (&A)"), "Abort1", &MainWindow::showAbout);
}

// The commands in the order of the menus, without the separators. A new entry in buildMenus does
// not appear here by itself and must be added to this list too.
QList<QAction *> MainWindow::menuCommands() const
{
    return {mOpenAction, mSaveAsAction, mPrintAction, mExportPdfAction, mSaveImageAction, mExitAction, mUndoAction, mInitialMenuAction, mInitialTimesAction, mListingAction, mSendAction, mAboutAction};
}

void MainWindow::buildPalette()
{
    const QFont captionFont = uiFont(12, true);
    const QCursor paletteCursor = Pictures::paletteCursor();

    // The number n ties everything together: it picks the picture, the code kept as the tag, the
    // object name and the place in mPaletteIcons, which is counted from 1. The accessible name is
    // left out because it depends on the menu; nameControls sets it at each sync.
    auto icon = [&](QWidget *page, int n, int x, int y) {
        auto *img = new PictureWidget(page);
        img->setObjectName(QStringLiteral("FlatImage%1").arg(n));
        const QPixmap pic = Pictures::paletteIcon(n);
        Pictures::show(img, pic);
        img->setGeometry(x, y, pic.width(), pic.height());
        Pictures::setCursor(img, paletteCursor);
        img->setTag(paletteCode(n));
        img->setRole(PictureWidget::Role::PaletteIcon);
        img->setAccessibleDescription(codeDescription(paletteCode(n)));
        mPaletteIcons[n] = img;
        return img;
    };

    // Page 0: motions as a cross, the nine time presets, the nine light conditions.
    heading(mBasicPage, QStringLiteral("動作"), 80, 16);
    heading(mBasicPage, QStringLiteral("時間"), 272, 16);
    heading(mBasicPage, QStringLiteral("光センサー"), 440, 16);
    icon(mBasicPage, 1, 72, 40);
    icon(mBasicPage, 2, 24, 104);
    icon(mBasicPage, 3, 120, 104);
    icon(mBasicPage, 4, 72, 168);
    // Fills two 3 by 3 blocks row by row, 64 pixels apart. For k = 5 the column is 2 and the row
    // 1: preset icon 10 goes to x 192 + 128 = 320, y 104, and light icon 19 to x 384 + 128 = 512
    // on the same row.
    for (int k = 0; k < 9; ++k) {
        const int x = 192 + 64 * (k % 3);
        const int y = 40 + 64 * (k / 3);
        PictureWidget *img = icon(mBasicPage, 5 + k, x, y);
        auto *caption = new QLabel(mBasicPage);
        caption->setObjectName(QStringLiteral("Label%1").arg(73 + k));
        caption->setFont(captionFont);
        setTextColour(caption, Qt::black);
        Pictures::setCursor(caption, paletteCursor);
        // The height has to be final before placeCaption, which measures up from the icon's bottom
        // edge with it.
        caption->resize(31, caption->fontMetrics().height());
        placeCaption(caption, img, 0, 0);
        mPresetLabels[k] = caption;
        icon(mBasicPage, 14 + k, 384 + 64 * (k % 3), y);
    }

    // Page 1: the repeat block, the sub-list calls and the touch sensor.
    const QRect frames[] = {{51, 66, 177, 97}, {243, 66, 177, 97}, {435, 66, 94, 97}};
    // The frames are made before the icons, since later siblings stack higher; made afterwards
    // they would cover the icons.
    for (const QRect &r : frames) {
        auto *f = new RoundFrame(mAppliedPage);
        f->setGeometry(r);
    }
    icon(mAppliedPage, 24, 72, 87);
    PictureWidget *repeat = icon(mAppliedPage, 23, 152, 87);
    icon(mAppliedPage, 26, 258, 87);
    icon(mAppliedPage, 25, 346, 87);
    icon(mAppliedPage, 27, 453, 87);
    mRepeatCountLabel = new QLabel(mAppliedPage);
    mRepeatCountLabel->setObjectName(QStringLiteral("Label154"));
    mRepeatCountLabel->setFont(captionFont);
    setTextColour(mRepeatCountLabel, Qt::white);
    Pictures::setCursor(mRepeatCountLabel, paletteCursor);
    mRepeatCountLabel->resize(31, mRepeatCountLabel->fontMetrics().height());
    // The offset of -9 puts the caption's bottom edge 11 pixels above the icon's, where a preset
    // caption stands 2 above.
    placeCaption(mRepeatCountLabel, repeat, 0, -9);

    // Captions lie on their icons, so a press there goes to the icon below.
    for (QLabel *caption : mPresetLabels)
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    mRepeatCountLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Lays caption c over icon i, left edges level. w is added to the normal width of 31, and h shifts
// the caption down, so its bottom ends 2 - h pixels above the icon's. The grid's value labels pass
// -3 and -1: 28 wide, 3 above the bottom. Both widgets need the same parent, as i's coordinates
// are used unchanged.
void MainWindow::placeCaption(QWidget *c, const QWidget *i, int w, int h)
{
    if (auto *label = qobject_cast<QLabel *>(c))
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c->resize(w + 31, c->height());
    c->move(i->x(), i->y() + i->height() + h - c->height() - 2);
}

// Lays out one list from left to right: per step a repeat cell on top, the action cell below and
// to the right of it, the condition cell under that, then a value label and a step number.
// Positions are computed from the cells placed before, so a change in picture size moves the rest
// along.
void MainWindow::buildGrid(int list)
{
    QWidget *content = mScrollBoxes[list]->widget();
    const QFont labelFont = mPresetLabels[0]->font();
    const QPixmap smallEmpty = Pictures::emptySmallCell();
    const QPixmap largeEmpty = Pictures::emptyLargeCell();
    const int cells = repeatCellCount(list);
    int right = 0;
    int x = 10;
    for (int k = 0; k < cells; ++k) {
        auto *rep = new PictureWidget(content);
        rep->setObjectName(QStringLiteral("MlxImg1%1%2").arg(list).arg(k));
        Pictures::show(rep, smallEmpty);
        rep->setGeometry(x, 10, smallEmpty.width(), smallEmpty.height());
        // A sub-list's repeat cells are created and placed but stay hidden. The action cells and
        // step numbers take their positions from them, and syncFromMenu still writes to them.
        rep->setVisible(list == 0);
        rep->setRole(PictureWidget::Role::Cell);
        mRepeatCells[list][k] = rep;
        // right collects the furthest edge reached. QRect::right() is the last pixel inside, hence
        // the + 1.
        right = std::max(right, rep->geometry().right() + 1);

        // The main list has one repeat cell more than it has steps, the place after the last step.
        if (list == 0 && k == kMainSteps) {
            // The 25th repeat cell takes drops but lies under a cover in the
            // list's colour.
            auto *cover = new QLabel(content);
            cover->setObjectName(QStringLiteral("FlatImage46"));
            Pictures::show(cover, Pictures::endCover());
            cover->setGeometry(rep->x() - 1, rep->y() - 1, 31, 30);
            cover->show();
            cover->raise();
            right = std::max(right, cover->geometry().right() + 1);
            // No step follows this cell, so it gets no action cell, condition cell or labels. The
            // index kMainSteps is valid in the main list's repeat lane only.
            break;
        }

        auto *act = new PictureWidget(content);
        act->setObjectName(QStringLiteral("MlxImg2%1%2").arg(list).arg(k));
        Pictures::show(act, largeEmpty);
        act->setGeometry(x + (rep->width() * 3) / 4, rep->y() + rep->height() + 10, largeEmpty.width(),
                         largeEmpty.height());
        act->setRole(PictureWidget::Role::Cell);
        mActionCells[list][k] = act;

        auto *cond = new PictureWidget(content);
        cond->setObjectName(QStringLiteral("MlxImg3%1%2").arg(list).arg(k));
        Pictures::show(cond, largeEmpty);
        cond->setGeometry(act->x(), act->y() + act->height() + 10, largeEmpty.width(), largeEmpty.height());
        cond->setRole(PictureWidget::Role::Cell);
        mConditionCells[list][k] = cond;
        right = std::max(right, cond->geometry().right() + 1);

        // Created after the condition cell, so it stacks above it. The "1" merely gives it a text;
        // syncFromMenu sets the real caption and decides whether it shows.
        auto *value = new PictureWidget(content);
        value->setObjectName(QStringLiteral("MlxLbl1%1%2").arg(list).arg(k));
        value->setFont(labelFont);
        value->setRole(PictureWidget::Role::ValueLabel);
        value->setText(QStringLiteral("1"));
        // placeCaption keeps this height and sets the width again, to 31 - 3 = 28.
        value->resize(28, value->fontMetrics().height());
        value->hide();
        placeCaption(value, cond, -3, -1);
        mValueLabels[list][k] = value;

        auto *number = new QLabel(QString::number(k + 1), content);
        number->setObjectName(QStringLiteral("MlxLbl2%1%2").arg(list).arg(k));
        number->setFont(labelFont);
        number->setAlignment(Qt::AlignCenter);
        const int h = number->fontMetrics().height();
        // The number stands in the repeat lane, to the right of its step's repeat cell and centred
        // on that cell's height.
        number->setGeometry(cond->x() + 14, rep->y() + (rep->height() - h) / 2, rep->width(), h);
        number->setAttribute(Qt::WA_TransparentForMouseEvents);
        number->setAccessibleName(listName(list) + u' ' + number->text() + QStringLiteral(u" 番"));
        mStepLabels[list][k] = number;

        // Centres the next repeat cell over the gap between two steps. Were a small cell 28 wide,
        // this action cell would end 7 pixels past the new x and the next would start 21 past it:
        // a gap of 14 under the middle of the repeat cell.
        x = cond->x() + cond->width() - rep->width() / 4;
    }

    // Each list has its own drop frame, because a child moves and scrolls with its content widget.
    // Made last, it lies above the cells, and it lets the mouse through to them.
    auto *frame = new QFrame(content);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    frame->setPalette(pal);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->move(0, 0);
    frame->hide();
    mDropFrames[list] = frame;

    // The scroll range is the right edge of the furthest control.
    content->resize(right, 215);
}

// step is not checked. It must lie below repeatCellCount(list) for the repeat lane and below
// stepCount(list) for the other two.
PictureWidget *MainWindow::cell(int list, Lane lane, int step) const
{
    switch (lane) {
    case Lane::Repeat: return mRepeatCells[list][step];
    case Lane::Action: return mActionCells[list][step];
    case Lane::Condition: break;
    }
    return mConditionCells[list][step];
}

// Maps a code to the picture for its lane. The same code can look different by lane, and a code
// that does not belong in the lane gets the "unknown" picture rather than none.
QPixmap MainWindow::cellPicture(Lane lane, CellCode code)
{
    const int cat = category(code);
    const int idx = codeIndex(code);
    // The repeat lane is settled here completely, as its cells take the small pictures; below this
    // block only large ones are returned.
    if (lane == Lane::Repeat) {
        if (code == kEmptyCode)
            return Pictures::emptySmallCell();
        if (code == kBlockedCode)
            return Pictures::blockedSmallCell();
        if (cat == kCatRepeat)
            return Pictures::smallRepeat();
        if (cat == kCatRepeatStart)
            return Pictures::smallRepeatStart();
        return Pictures::unknownSmallCell();
    }
    if (code == kEmptyCode)
        return Pictures::emptyLargeCell();
    if (code == kBlockedCode)
        return Pictures::blockedLargeCell();
    if (lane == Lane::Action) {
        // Motions 0 to 3 are icons 1 to 4. A higher index falls through to the switch, which has
        // no case for motions, and ends as unknown.
        if (cat == kCatMotion && idx <= 3)
            return Pictures::paletteIcon(1 + idx);
        switch (cat) {
        case kCatRepeat: return Pictures::paletteIcon(23);
        // The icon numbers run against the list numbers: sub-list 1 is icon 26 and sub-list 2 is
        // icon 25.
        case kCatCallSub1: return Pictures::paletteIcon(26);
        case kCatCallSub2: return Pictures::paletteIcon(25);
        case kCatTouch: return Pictures::paletteIcon(27);
        default: return Pictures::unknownLargeCell();
        }
    }
    // Preset index 0 to 8 gives icons 5 to 13, and light index 0 to 8 gives icons 14 to 22, the
    // numbers buildPalette uses.
    if (cat == kCatTimePreset && idx <= 8)
        return Pictures::paletteIcon(5 + idx);
    if (cat == kCatLight && idx <= 8)
        return Pictures::paletteIcon(14 + idx);
    return Pictures::unknownLargeCell();
}

void MainWindow::showCell(int list, Lane lane, int step, CellCode code)
{
    // Lanes count from 1 and this array from 0. It remembers the code last drawn in each cell, so
    // code that changes a cell's picture by another way leaves the record stale, and the next sync
    // may skip that cell.
    CellCode &shown = mShownCodes[list][int(lane) - 1][step];
    PictureWidget *c = cell(list, lane, step);
    // The pixmap test makes a cell without a picture get one even when its remembered code already
    // matches.
    if (shown == code && !c->pixmap().isNull())
        return;
    shown = code;
    Pictures::show(c, cellPicture(lane, code));
    c->setTag(code);
}

// Shows the document's menu: cell pictures (only where the code changed), value
// labels, the preset captions and the repeat count caption.
void MainWindow::syncFromMenu()
{
    const Menu &m = mDoc.menu();
    for (int k = 0; k < kPresetCount; ++k)
        mPresetLabels[k]->setText(m.presetCaption(k));
    mRepeatCountLabel->setText(m.repeatCountCaption());
    for (int l = 0; l < kListCount; ++l) {
        const MenuList &ml = m.lists[l];
        for (int r = 0; r < repeatCellCount(l); ++r)
            showCell(l, Lane::Repeat, r, ml.repeat[r]);
        for (int k = 0; k < stepCount(l); ++k) {
            showCell(l, Lane::Action, k, ml.action[k]);
            showCell(l, Lane::Condition, k, ml.condition[k]);
            PictureWidget *label = mValueLabels[l][k];
            const ValueLabel &v = ml.labels[k];
            label->setTag(v.number);
            if (label->text() != v.caption)
                label->setText(v.caption);
            // isHidden() tells whether the label itself was hidden. isVisible() would be false for
            // each label on a list that is not shown, and the comparison would go wrong there.
            // Equal values here mean the state is wrong: hidden but wanted, or the reverse.
            if (label->isHidden() == v.shown)
                label->setVisible(v.shown);
        }
    }
    // Comes last but does not depend on the pictures: the names are worked out from the menu
    // again.
    nameControls();
}

// The names a screen reader reads follow the menu: an icon's or a cell's name
// says what it holds and, for times and counts, the value shown. A palette
// icon's tooltip says the same as its name.
void MainWindow::nameControls()
{
    const Menu &m = mDoc.menu();
    for (int n = 1; n <= kPaletteIconCount; ++n) {
        PictureWidget *icon = mPaletteIcons[n];
        const QString name = paletteIconName(m, n);
        // One test serves both texts, since name and tooltip are only set together here. Setting
        // either elsewhere would break that.
        if (icon->accessibleName() != name) {
            icon->setAccessibleName(name);
            icon->setToolTip(name);
        }
    }
    for (int l = 0; l < kListCount; ++l) {
        for (int r = 0; r < repeatCellCount(l); ++r)
            setName(mRepeatCells[l][r], cellName(m, l, Lane::Repeat, r));
        for (int k = 0; k < stepCount(l); ++k) {
            setName(mActionCells[l][k], cellName(m, l, Lane::Action, k));
            setName(mConditionCells[l][k], cellName(m, l, Lane::Condition, k));
            setName(mValueLabels[l][k], valueLabelName(m, l, k));
        }
    }
}

int MainWindow::selectedList() const
{
    return mListTabs->selectedTab();
}

QPoint MainWindow::valueLabelPosition(int list, int step) const
{
    return mValueLabels[list][step]->pos();
}

void MainWindow::selectTabs(MenuDocument::TabIndexes tabs)
{
    mPaletteTabs->setTabIndex(tabs.palette);
    mListTabs->setTabIndex(tabs.list);
}

// Page 1 holds the repeat, sub-list call and touch icons, which belong to the main list. While it
// is shown the sub-list tabs are hidden, so no sub-list can be chosen beside it; page 0 brings
// them back. Any other index hides both pages and leaves the tabs as they are.
void MainWindow::showPalettePage()
{
    if (mCreating)
        return;
    const int p = mPaletteTabs->selectedTab();
    mAppliedPage->setVisible(p == 1);
    mBasicPage->setVisible(p == 0);
    if (p == 1) {
        mListTabs->hideTab(1);
        mListTabs->hideTab(2);
    } else if (p == 0) {
        mListTabs->showTab(1);
        mListTabs->showTab(2);
    }
}

// The counterpart of showPalettePage: a sub-list hides the applied page's tab, the main list shows
// it again. An index outside the lists changes nothing.
void MainWindow::showSelectedList()
{
    if (mCreating)
        return;
    const int n = mListTabs->selectedTab();
    if (n < 0 || n >= kListCount)
        return;
    for (int l = 0; l < kListCount; ++l)
        mScrollBoxes[l]->setVisible(l == n);
    // Icon 22, the last of the nine light conditions, is offered for the main list only.
    mPaletteIcons[22]->setVisible(n == 0);
    updateScrollBar(n);
    mListScrollBar->setVisible(n == 0);
    // The palette returns to the basic page on each list change, also for the main list. It comes
    // before hideTab, so the tab about to be hidden is no longer the selected one.
    mPaletteTabs->setTabIndex(0);
    if (n != 0) {
        mPaletteTabs->hideTab(1);
        Pictures::show(mRepeatLaneHeader, n == 1 ? Pictures::repeatHeaderSub1() : Pictures::repeatHeaderSub2());
        Pictures::show(mActionLaneHeader, Pictures::actionHeaderSub());
    } else {
        mPaletteTabs->showTab(1);
        Pictures::show(mRepeatLaneHeader, Pictures::repeatHeaderMain());
        Pictures::show(mActionLaneHeader, Pictures::actionHeaderMain());
    }
    nameLaneHeaders(n);
}

// The lane headers read as their pictures do: the main list's lanes take the
// repeat icons and the touch sensor, a sub-list's do not.
void MainWindow::nameLaneHeaders(int list)
{
    mRepeatLaneHeader->setAccessibleName(list == 0 ? QStringLiteral(u"順序 リピート") : QStringLiteral(u"順序"));
    mActionLaneHeader->setAccessibleName(list == 0 ? QStringLiteral(u"動作 タッチセンサー") : QStringLiteral(u"動作"));
    mConditionLaneHeader->setAccessibleName(QStringLiteral(u"時間 光センサー"));
}

void MainWindow::updateScrollBar(int list)
{
    QScrollArea *box = mScrollBoxes[list];
    const int range = box->widget()->width();
    // Narrowing the range can clamp the bar's value. Without the blocker that would signal
    // scrollLists and move the list before its own position has been read below.
    const QSignalBlocker block(mListScrollBar);
    mListScrollBar->setMinimum(0);
    // For a content 1000 wide the bar ends at 430, while the list itself, by the 53 pixels noted
    // in listScrolled, stops at 377.
    mListScrollBar->setMaximum(range - 570);
    mListScrollBar->setValue(box->horizontalScrollBar()->value());
}

// The outer bar moves only the list shown. That list's own bar clamps a position beyond its range
// and, if it moved, reports back through listScrolled.
void MainWindow::scrollLists(int position)
{
    const int n = selectedList();
    if (n >= 0 && n < kListCount)
        mScrollBoxes[n]->horizontalScrollBar()->setValue(position);
}

void MainWindow::listScrolled(int list, int position)
{
    // The lists are connected before the outer bar is created, so a move during construction finds
    // none. Lists that are not shown must not shift the bar.
    if (!mListScrollBar || list != selectedList())
        return;
    // The bar reaches 53 pixels further than the list can scroll; there the
    // list stands at its end, and the bar is not pulled back.
    const QScrollBar *own = mScrollBoxes[list]->horizontalScrollBar();
    // Compares the list's position with the bar's value as the list would clamp it. With a list
    // maximum of 377 and the bar at 430, a report of 377 equals the clamped value and the bar
    // stays. A wheel turn back to 350 differs, so the bar is set to 350; the list is already
    // there, and the exchange ends.
    if (position != qBound(own->minimum(), mListScrollBar->value(), own->maximum()))
        mListScrollBar->setValue(position);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        for (QScrollArea *box : mScrollBoxes) {
            if (watched == box->viewport()) {
                // The sideways bar handles the turn instead of the viewport. Returning true keeps
                // the scroll area from handling the same event again, even when the list is
                // already at its end.
                QCoreApplication::sendEvent(box->horizontalScrollBar(), event);
                event->accept();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::updateUndoCommand(bool available)
{
    mUndoAction->setEnabled(available);
}

// Sets the bar's range and position again at each show, from the list selected at that moment.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    const int n = selectedList();
    if (n >= 0 && n < kListCount)
        updateScrollBar(n);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A running transfer polls this flag and stops at its next check.
    setAbortFlag(true);
    // The window closes without asking. The flag is set whether or not a transfer runs.
    event->accept();
}

void MainWindow::openMenu() { FileCommands::openMenu(*this); }
void MainWindow::saveAs() { FileCommands::saveAs(*this); }
void MainWindow::printMenu() { PrintCommands::print(*this); }
void MainWindow::exportPdf() { PrintCommands::exportPdf(*this); }
void MainWindow::saveImage() { PrintCommands::saveImage(*this); }
// Goes through close(), so closeEvent runs and the abort flag is set as it is for the title bar's
// button.
void MainWindow::exitProgram() { close(); }

// The document takes the step back and hands over the tab positions that go with it; with nothing
// returned the tabs stay where they are.
void MainWindow::undo()
{
    if (const auto tabs = mDoc.undo())
        selectTabs(*tabs);
}

void MainWindow::initialiseMenu() { mDoc.initialiseMenu(); }
void MainWindow::initialiseTimes() { mDoc.initialiseTimes(); }
// The qualification is needed: inside the class the bare name finds this member, which takes no
// argument, and hides the free function.
void MainWindow::showListing() { robomichi::showListing(*this); }
void MainWindow::sendMenu() { mTransfer->sendMenu(); }

void MainWindow::showAbout()
{
    AboutBox about(this);
    // Placed before exec, which returns only once the box is closed; the box lives on the stack
    // and goes with this call.
    placeWindow(about, this, WindowPlace::Centred);
    about.exec();
}

} // namespace robomichi
