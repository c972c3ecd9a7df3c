/*
 * Builds the main window and ties its parts together around one menu document. Edits go to mDoc,
 * whose changed signal makes showMenu redraw the palette and the lists from it, so the views need
 * not know of each other. Palette page and list choice are coupled by two handlers,
 * palettePageShown and listShown, which hide the tabs that do not fit the other side's choice. The
 * document can also ask for the current tabs, and undo hands back a pair to select again.
 * Transfer, dragging and the cell menu live in helper objects created last, since they take the
 * finished panels.
 */
#include "tfrmmain.h"

#include "abortflag.h"
#include "cellmenu.h"
#include "colours.h"
#include "dragcontroller.h"
#include "encoder.h"
#include "filecommands.h"
#include "flatimage.h"
#include "listgrid.h"
#include "palette.h"
#include "pictures.h"
#include "positionpanel.h"
#include "tfrmabout.h"
#include "tfrmtext.h"
#include "transfercommand.h"
#include "uifont.h"
#include "windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>

namespace robomichi {

namespace {

const QColor kWindowColour(230, 230, 230);

} // namespace

void TFrmMain::applyApplicationSetup(QApplication &app)
{
    app.setApplicationName(QStringLiteral("robomichi"));
    app.setApplicationDisplayName(QString());
    app.setWindowIcon(Pictures::programIcon());
    QFont f = uiFont(11);
    app.setFont(f);
}

// The flags name the title bar buttons one by one and leave out maximising, in keeping with the
// fixed size set below.
TFrmMain::TFrmMain(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("ロボミチ"));
    setFont(uiFont(11));

    mClient = new QWidget(this);
    mClient->setObjectName(QStringLiteral("ClientArea"));
    mClient->setFixedSize(kClientWidth, kClientHeight);
    fillBackground(mClient, kWindowColour);
    setCentralWidget(mClient);
    // Ties the window to its layout's size hint; as the client area is fixed too, the user cannot
    // resize the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Must run before updateUndoCommand() and menuCommands(), which use the actions created here.
    buildMenus();

    // Transfer position panel, left.
    mFlatPanel3 = new TransferPositionPanel(mClient);
    mFlatPanel3->setGeometry(6, 4, 218, 491);

    // Action palette, top right; the list grid below it.
    mPalette = new Palette(mClient);
    mPalette->move(232, 4);
    // The grid takes its font from a preset label of the palette, so the palette has to be built
    // first.
    mListGrid = new ListGrid(mPalette->presetLabel(0)->font(), mClient);
    mListGrid->move(263, 261);

    // Lane headers, left of the lists, level with the main list's first
    // repeat, action and condition cells.
    mFlatImage28 = new QLabel(mClient);
    mFlatImage28->setObjectName(QStringLiteral("FlatImage28"));
    mFlatImage29 = new QLabel(mClient);
    mFlatImage29->setObjectName(QStringLiteral("FlatImage29"));
    mFlatImage30 = new QLabel(mClient);
    mFlatImage30->setObjectName(QStringLiteral("FlatImage30"));
    mFlatImage30->setPixmap(Pictures::conditionHeader());
    // laneTop() counts from the top of the grid, while the headers are placed in the client area,
    // so the grid's own y of 261 is added. Horizontally a header spans 232 to 261, ending just
    // short of the grid at 263.
    const int gridTop = mListGrid->y();
    mFlatImage28->setGeometry(232, gridTop + mListGrid->laneTop(Lane::Repeat), 30, 28);
    mFlatImage29->setGeometry(232, gridTop + mListGrid->laneTop(Lane::Action), 30, 56);
    mFlatImage30->setGeometry(232, gridTop + mListGrid->laneTop(Lane::Condition), 30, 56);
    // Set by hand because listShown(), which otherwise picks these two pictures, is not connected
    // yet. The condition header is the same for every list and is set only once.
    mFlatImage28->setPixmap(Pictures::repeatHeaderMain());
    mFlatImage29->setPixmap(Pictures::actionHeaderMain());

    updateUndoCommand(false);

    // The document calls this back whenever it wants the tabs, so it gets those shown at that
    // moment. The mask keeps the low byte: an index of -1 would arrive as 255.
    mDoc.setTabIndexSource([this] {
        return MenuDocument::TabIndexes{std::uint8_t(mPalette->TabIndex() & 0xFF),
                                        std::uint8_t(mListGrid->TabIndex() & 0xFF)};
    });
    connect(mPalette, &Palette::pageShown, this, &TFrmMain::palettePageShown);
    connect(mListGrid, &ListGrid::listShown, this, &TFrmMain::listShown);
    connect(&mDoc, &MenuDocument::changed, this, &TFrmMain::showMenu);
    connect(&mDoc, &MenuDocument::undoAvailableChanged, this, &TFrmMain::updateUndoCommand);

    // The first fill is called directly; later ones come through the changed signal.
    showMenu();

    mTransfer = new TransferCommand(mClient, *mFlatPanel3, mDoc, menuCommands());
    mDrag = new DragController(mClient, *mPalette, *mListGrid, mDoc);
    mCellMenu = new CellMenu(*mListGrid, mDoc);

    // Centred on the screen, at the size the fixed layout gives it.
    adjustSize();
    placeWindow(*this, nullptr, WindowPlace::Centred);
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Creates one command, names it and connects it; the returned action is kept in a member so
    // that it can be enabled or listed later.
    auto add = [this](QMenu *menu, const QString &text, const char *name, void (TFrmMain::*slot)()) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu *file = bar->addMenu(QStringLiteral("ファイル (&F) "));
    file->setObjectName(QStringLiteral("File1"));
    mOpen1 = add(file, QStringLiteral("開く (&O)"), "Open1", &TFrmMain::Open1Click);
    mClose1 = add(file, QStringLiteral("名前をつけて保存 (&S)"), "Close1", &TFrmMain::Close1Click);
    file->addSeparator();
    mExit1 = add(file, QStringLiteral("終了 (&X)"), "Exit1", &TFrmMain::Exit1Click);

    QMenu *edit = bar->addMenu(QStringLiteral("編集 (&E)"));
    edit->setObjectName(QStringLiteral("Edit1"));
    mUndo1 = add(edit, QStringLiteral("元に戻す (&U)"), "Undo1", &TFrmMain::Undo1Click);
    edit->addSeparator();
    mInitialMenu1 = add(edit, QStringLiteral("メニュー初期化 (&P)"), "InitialMenu1", &TFrmMain::InitialMenu1Click);
    mInitialTime1 = add(edit, QStringLiteral("時間初期化(&T)"), "InitialTime1", &TFrmMain::InitialTime1Click);
    edit->addSeparator();
    mextShow1 = add(edit, QStringLiteral("テキスト表示(&Z)"), "extShow1", &TFrmMain::extShow1Click);

    QMenu *run = bar->addMenu(QStringLiteral("実行 (&R)"));
    run->setObjectName(QStringLiteral("Run1"));
    mDataSend1 = add(run, QStringLiteral("メニュー転送 (&T)"), "DataSend1", &TFrmMain::DataSend1Click);

    QMenu *help = bar->addMenu(QStringLiteral("ヘルプ (&H)"));
    help->setObjectName(QStringLiteral("Help1"));
    mAbort1 = add(help, QStringLiteral("バージョン情報 (&A)"), "Abort1", &TFrmMain::Abort1Click);
}

QList<QAction *> TFrmMain::menuCommands() const
{
    // The transfer command receives this list once, in the constructor, so a command added to the
    // menus has to be added here as well to be included.
    return {mOpen1, mClose1, mExit1, mUndo1, mInitialMenu1, mInitialTime1, mextShow1, mDataSend1, mAbort1};
}

void TFrmMain::showMenu()
{
    mPalette->showMenu(mDoc.menu());
    mListGrid->showMenu(mDoc.menu());
}

void TFrmMain::selectTabs(MenuDocument::TabIndexes tabs)
{
    // The palette goes first: when it leaves the applied page for page 0, palettePageShown()
    // brings list tabs 1 and 2 back, so that a sub-list can then be chosen.
    mPalette->setTabIndex(tabs.palette);
    mListGrid->setTabIndex(tabs.list);
}

// The applied page and the sub-lists exclude each other: while the applied
// page is shown, only the main list's tab can be chosen.
void TFrmMain::palettePageShown(int page)
{
    if (page == 1) {
        mListGrid->HideTab(1);
        mListGrid->HideTab(2);
    } else if (page == 0) {
        mListGrid->ShowTab(1);
        mListGrid->ShowTab(2);
    }
}

// A sub-list takes no icon of the applied page and no sensor reference: the
// palette returns to its basic page, hides the applied tab and the sensor
// reference icon, and the lane headers name the sub-list's lanes.
void TFrmMain::listShown(int list)
{
    mPalette->icon(22)->setVisible(list == 0);
    // Runs for the main list too, so every change of list lands on page 0. It comes before
    // HideTab(1), so the applied page is no longer the one on show when its tab disappears.
    mPalette->setTabIndex(0);
    if (list != 0) {
        mPalette->HideTab(1);
        mFlatImage28->setPixmap(list == 1 ? Pictures::repeatHeaderSub1() : Pictures::repeatHeaderSub2());
        mFlatImage29->setPixmap(Pictures::actionHeaderSub());
    } else {
        mPalette->ShowTab(1);
        mFlatImage28->setPixmap(Pictures::repeatHeaderMain());
        mFlatImage29->setPixmap(Pictures::actionHeaderMain());
    }
}

void TFrmMain::updateUndoCommand(bool available)
{
    mUndo1->setEnabled(available);
}

void TFrmMain::closeEvent(QCloseEvent *event)
{
    // A running transfer polls this flag and stops at its next check.
    setAbortFlag(true);
    event->accept();
}

void TFrmMain::Open1Click() { FileCommands::Open1Click(*this); }
void TFrmMain::Close1Click() { FileCommands::Close1Click(*this); }
// close() leads to closeEvent(), so leaving by the menu raises the abort flag just as the close
// box does.
void TFrmMain::Exit1Click() { close(); }

void TFrmMain::Undo1Click()
{
    // The result is empty when undo has no tabs to give back; the current tabs then stay as they
    // are.
    if (const auto tabs = mDoc.undo())
        selectTabs(*tabs);
}

// Neither command redraws anything itself: the display follows the document's changed signal.
void TFrmMain::InitialMenu1Click() { mDoc.initialiseMenu(); }
void TFrmMain::InitialTime1Click() { mDoc.initialiseTimes(); }
void TFrmMain::extShow1Click() { ShowMenuText(*this, EncodeMenu(mDoc.menu())); }
void TFrmMain::DataSend1Click() { mTransfer->DataSend1Click(); }

void TFrmMain::Abort1Click()
{
    // Despite its name, this command opens the About box and leaves the abort flag alone. The
    // dialog lives on the stack, which suffices because exec() returns only after it closes.
    TFrmAbout about(this);
    placeWindow(about, this, WindowPlace::Centred);
    about.exec();
}

} // namespace robomichi
