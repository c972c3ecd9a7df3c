#include "mainwindow.h"
#include "smallscreenfit.h"

#include "abortflag.h"
#include "aboutbox.h"
#include "accessiblenames.h"
#include "cellmenu.h"
#include "colours.h"
#include "commandwords.h"
#include "dragcontroller.h"
#include "encoder.h"
#include "filecommands.h"
#include "filedrop.h"
#include "focusreturn.h"
#include "keyboardcontroller.h"
#include "keytable.h"
#include "listgrid.h"
#include "listingwindow.h"
#include "previewwindow.h"
#include "palette.h"
#include "pictures.h"
#include "picturewidget.h"
#include "positionpanel.h"
#include "printcommands.h"
#include "qtstd.h"
#include "recoverycopy.h"
#include "recoverynotice.h"
#include "tabstripaccessible.h"
#include "transfercommand.h"
#include "uifont.h"
#include "unsavedquestion.h"
#include "valuecommands.h"
#include "windowplacement.h"
#include "yesnoquestion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>

namespace robomichi {

namespace {

const QColor kWindowColour(230, 230, 230);

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // The palette and the list grid are tab strips; a screen reader sees them
    // as page tab lists once their interface is known.
    installTabStripAccessibility();
    setObjectName(QStringLiteral("FrmMain"));
    showFileName(QString());
    setFont(uiFont(11));

    mClient = new QWidget(this);
    mClient->setObjectName(QStringLiteral("ClientArea"));
    mClient->setFixedSize(kClientWidth, kClientHeight);
    fillBackground(mClient, kWindowColour);
    setCentralWidget(mClient);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    buildMenus();

    // Transfer position panel, left.
    mPositionPanel = new TransferPositionPanel(mClient);
    mPositionPanel->setGeometry(6, 4, 218, 491);

    // Action palette, top right; the list grid below it.
    mPalette = new Palette(mClient);
    mPalette->move(232, 4);
    mListGrid = new ListGrid(mPalette->presetLabel(0)->font(), mClient);
    mListGrid->move(263, 261);

    // Lane headers, left of the lists, level with the main list's first
    // repeat, action and condition cells.
    mRepeatLaneHeader = new QLabel(mClient);
    mRepeatLaneHeader->setObjectName(QStringLiteral("FlatImage28"));
    mActionLaneHeader = new QLabel(mClient);
    mActionLaneHeader->setObjectName(QStringLiteral("FlatImage29"));
    mConditionLaneHeader = new QLabel(mClient);
    mConditionLaneHeader->setObjectName(QStringLiteral("FlatImage30"));
    Pictures::show(mConditionLaneHeader, Pictures::conditionHeader());
    const int gridTop = mListGrid->y();
    mRepeatLaneHeader->setGeometry(232, gridTop + mListGrid->laneTop(Lane::Repeat), 30, 28);
    mActionLaneHeader->setGeometry(232, gridTop + mListGrid->laneTop(Lane::Action), 30, 56);
    mConditionLaneHeader->setGeometry(232, gridTop + mListGrid->laneTop(Lane::Condition), 30, 56);
    Pictures::show(mRepeatLaneHeader, Pictures::repeatHeaderMain());
    Pictures::show(mActionLaneHeader, Pictures::actionHeaderMain());
    nameLaneHeaders(0);

    updateUndoCommand(false);

    // Every snapshot records the tabs shown at the time: the document is told
    // each time either strip selects a tab.
    const auto tellTabs = [this] {
        mDoc.setTabIndexes({std::uint8_t(mPalette->tabIndex() & 0xFF), std::uint8_t(mListGrid->tabIndex() & 0xFF)});
    };
    connect(mPalette, &TabStrip::tabIndexSet, this, tellTabs);
    connect(mListGrid, &TabStrip::tabIndexSet, this, tellTabs);
    tellTabs();
    connect(mPalette, &Palette::pageShown, this, &MainWindow::palettePageShown);
    connect(mListGrid, &ListGrid::listShown, this, &MainWindow::listShown);
    connect(&mDoc, &EditorDocument::changed, this, &MainWindow::showMenu);
    connect(&mDoc, &EditorDocument::undoAvailableChanged, this, &MainWindow::updateUndoCommand);
    connect(&mDoc, &EditorDocument::fileNameChanged, this, &MainWindow::showFileName);
    connect(&mDoc, &EditorDocument::modifiedChanged, this, &QWidget::setWindowModified);

    showMenu();

    mTransfer = new TransferCommand(mClient, *mPositionPanel, mDoc, menuCommands());
    mDrag = new DragController(mClient, *mPalette, *mListGrid, mDoc);
    // After the drag controller, which disarms the press of a double click
    // before a value dialog opens.
    new ValueCommands(this, *mPalette, mDoc, *mDrag);
    mCellMenu = new CellMenu(*mListGrid, mDoc);
    mKeyboard = new KeyboardController(mClient, *mPalette, *mListGrid, *mPositionPanel, mDoc, *mCellMenu, *mDrag);
    mFiles = new FileCommands(*this, mDoc, *mListGrid);
    connect(mFiles, &FileCommands::menuLoaded, this, &MainWindow::selectTabs);
    mPrints = new PrintCommands(*this, mDoc, *mListGrid);
    // A file dropped from a file manager opens as "開く" opens it, and only
    // while "開く" could run (not during a transfer).
    new FileDrop(
        *this, [this] { return mOpenAction->isEnabled(); }, [this](const QString &path) { openFile(path); });

    // At start no control shows the focus: the keys go to the window until
    // Tab or F6 moves the focus into a pane. A screen reader hears the window's
    // name there and how to go in.
    mClient->setAccessibleName(toQString(commandWord("TFrmMain.client")));
    mClient->setAccessibleDescription(QStringLiteral(u"F6 でパレットへ、もう一度 F6 でリストへ"));
    mClient->setFocus(Qt::OtherFocusReason);
    // After every dialog the focus comes back to the control that had it.
    new FocusReturn(*this, *mClient, [this] { mKeyboard->focusPalette(); });

    // Centred on the screen, at the size the fixed layout gives it.
    adjustSize();
    placeWindow(*this, nullptr, WindowPlace::Centred);
    // On a screen too small for the window, the client scrolls inside it.
    new SmallScreenFit(*this, *mClient);
}

MainWindow::~MainWindow()
{
    // The preview lights steps in the grid: it goes before the grid does.
    delete mPreview;
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Each command's words are the core's, keyed by its run-time name, so the
    // browser's menus say the same.
    auto add = [this](QMenu *menu, const char *name, void (MainWindow::*slot)()) {
        QAction *a = menu->addAction(toQString(commandWord(name)));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    auto addMenu = [bar](const char *name) {
        QMenu *menu = bar->addMenu(toQString(commandWord(name)));
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    QMenu *file = addMenu("File1");
    mOpenAction = add(file, "Open1", &MainWindow::openMenu);
    mSaveAsAction = add(file, "Close1", &MainWindow::saveAs);
    file->addSeparator();
    mPrintAction = add(file, "Print1", &MainWindow::printMenu);
    mPrintAction->setShortcut(QKeySequence::Print);
    mExportPdfAction = add(file, "ExportPdf1", &MainWindow::exportPdf);
    mSaveImageAction = add(file, "SaveImage1", &MainWindow::saveImage);
    file->addSeparator();
    mExitAction = add(file, "Exit1", &MainWindow::exitProgram);

    QMenu *edit = addMenu("Edit1");
    mUndoAction = add(edit, "Undo1", &MainWindow::undo);
    edit->addSeparator();
    mInitialMenuAction = add(edit, "InitialMenu1", &MainWindow::initialiseMenu);
    mInitialTimesAction = add(edit, "InitialTime1", &MainWindow::initialiseTimes);
    edit->addSeparator();
    mListingAction = add(edit, "extShow1", &MainWindow::showListing);

    // The desktop's usual keys besides the mnemonics; Ctrl+S is Save As, the
    // only save there is. The commands are disabled during a transfer, and so
    // are their keys.
    mOpenAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mSaveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mExitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mUndoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));

    QMenu *run = addMenu("Run1");
    mSendAction = add(run, "DataSend1", &MainWindow::sendMenu);
    mPreviewAction = add(run, "Preview1", &MainWindow::showPreview);
    mPreviewAction->setShortcut(QKeySequence(Qt::Key_F5));

    QMenu *help = addMenu("Help1");
    mKeyTableAction = add(help, "KeyTable1", &MainWindow::showKeyTable);
    mAboutAction = add(help, "Abort1", &MainWindow::showAbout);
}

QList<QAction *> MainWindow::menuCommands() const
{
    return {mOpenAction, mSaveAsAction, mPrintAction, mExportPdfAction, mSaveImageAction, mExitAction, mUndoAction, mInitialMenuAction, mInitialTimesAction, mListingAction, mSendAction, mPreviewAction, mKeyTableAction, mAboutAction};
}

void MainWindow::showMenu()
{
    mPalette->showMenu(mDoc.menu());
    mListGrid->showMenu(mDoc.menu());
}

void MainWindow::selectTabs(EditorDocument::TabIndexes tabs)
{
    mPalette->setTabIndex(tabs.palette);
    mListGrid->setTabIndex(tabs.list);
}

// The applied page and the sub-lists exclude each other: while the applied
// page is shown, only the main list's tab can be chosen.
void MainWindow::palettePageShown(int page)
{
    if (page == 1) {
        mListGrid->hideTab(1);
        mListGrid->hideTab(2);
    } else if (page == 0) {
        mListGrid->showTab(1);
        mListGrid->showTab(2);
    }
}

// A sub-list takes no icon of the applied page and no sensor reference: the
// palette returns to its basic page, hides the applied tab and the sensor
// reference icon, and the lane headers name the sub-list's lanes.
void MainWindow::listShown(int list)
{
    mPalette->icon(kIconSensorReference)->setVisible(list == 0);
    mPalette->setTabIndex(0);
    if (list != 0) {
        mPalette->hideTab(1);
        Pictures::show(mRepeatLaneHeader, list == 1 ? Pictures::repeatHeaderSub1() : Pictures::repeatHeaderSub2());
        Pictures::show(mActionLaneHeader, Pictures::actionHeaderSub());
    } else {
        mPalette->showTab(1);
        Pictures::show(mRepeatLaneHeader, Pictures::repeatHeaderMain());
        Pictures::show(mActionLaneHeader, Pictures::actionHeaderMain());
    }
    nameLaneHeaders(list);
}

// The lane headers read as their pictures do: the main list's lanes take the
// repeat icons and the touch sensor, a sub-list's do not.
void MainWindow::nameLaneHeaders(int list)
{
    mRepeatLaneHeader->setAccessibleName(toQString(commandWord(list == 0 ? "header-repeat-main" : list == 1 ? "header-repeat-sub1" : "header-repeat-sub2")));
    mActionLaneHeader->setAccessibleName(toQString(commandWord(list == 0 ? "header-action-main" : "header-action-sub")));
    mConditionLaneHeader->setAccessibleName(toQString(commandWord("header-condition")));
}

void MainWindow::updateUndoCommand(bool available)
{
    mUndoAction->setEnabled(available);
}

// "ロボミチ" until a file is opened or saved, then "name.dat - ロボミチ"; the
// mark [*] shows "*" while the menu has unsaved changes. The file path is also
// the one printed pages name.
void MainWindow::showFileName(const QString &fileName)
{
    setWindowTitle(fileName.isEmpty() ? QStringLiteral("ロボミチ[*]")
                                      : QFileInfo(fileName).fileName() + QStringLiteral("[*] - ロボミチ"));
    setWindowFilePath(fileName);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // (A close during a transfer has been held back by the transfer command,
    // which stops the link first and closes again once it has unwound.)
    if (!mFiles->settleUnsavedWork()) {
        event->ignore();
        return;
    }
    // The user has saved or left the menu: no copy of it is kept.
    if (mRecovery)
        mRecovery->discard();
    // A running transfer polls this flag and stops at its next check.
    setAbortFlag(true);
    event->accept();
}

void MainWindow::openMenu()
{
    if (mFiles->settleUnsavedWork())
        mFiles->openMenu();
}

bool MainWindow::openFile(const QString &path)
{
    return mFiles->settleUnsavedWork() && mFiles->openMenuFile(path);
}

void MainWindow::keepRecoveryCopy(const QString &folder)
{
    if (mRecovery)
        return;
    mRecovery = new RecoveryCopy(mDoc, folder, this);
    connect(mRecovery, &RecoveryCopy::keepingChanged, new RecoveryNotice(mClient), &RecoveryNotice::keepingChanged);
    MenuSnapshot record{};
    QDateTime changed;
    if (mRecovery->findLeftCopy(&record, &changed)) {
        const QString when = QLocale(QLocale::Japanese).toString(changed, QStringLiteral("yyyy年M月d日 H:mm"));
        YesNoQuestion question(QStringLiteral("RecoveryQuestion"), QStringLiteral("メニューの復元"),
                               QStringLiteral("前回保存されなかったメニューがあります。復元しますか？"),
                               QStringLiteral("最後に変更した時刻: %1").arg(when), true, this);
        question.exec();
        // Only an answer decides: a program ended while the question shows
        // keeps the copy for the next start.
        if (question.clickedButton() == question.yesButton()) {
            // Shown, the menu is this program's to keep a copy of.
            selectTabs(mDoc.loadRecord(record));
            mRecovery->dropLeftCopy();
        } else if (question.clickedButton() == question.noButton()) {
            mRecovery->dropLeftCopy();
        }
    }
    mRecovery->start();
}

void MainWindow::saveAs() { mFiles->saveAs(); }
void MainWindow::printMenu() { mPrints->print(); }
void MainWindow::exportPdf() { mPrints->exportPdf(); }
void MainWindow::saveImage() { mPrints->saveImage(); }
void MainWindow::exitProgram() { close(); }

void MainWindow::undo()
{
    if (const auto tabs = mDoc.undo())
        selectTabs(*tabs);
}

void MainWindow::initialiseMenu()
{
    if (mFiles->settleUnsavedWork())
        mDoc.initialiseMenu();
}

void MainWindow::initialiseTimes() { mDoc.initialiseTimes(); }
void MainWindow::showListing() { showMenuText(*this, encodeMenu(mDoc.menu()), &mListing); }
void MainWindow::sendMenu() { mTransfer->sendMenu(); }

void MainWindow::showKeyTable() { KeyTable::show(*this); }

// The run preview: one window at a time, beside this one. The step it runs
// is lit here, in the grid and in the listing while that is open.
void MainWindow::showPreview()
{
    if (!mPreview) {
        mPreview = new PreviewWindow(mDoc, this);
        connect(mPreview, &PreviewWindow::runningStepChanged, this, &MainWindow::showRunningStep);
        connect(mPreview, &PreviewWindow::quitAsked, this, &MainWindow::exitProgram);
        mPreview->show();
    }
    mPreview->raise();
    mPreview->activateWindow();
}

void MainWindow::showRunningStep(const RunningStep &step)
{
    mListGrid->showRunningStep(step.list, step.gridStep, step.follow);
    if (mListing)
        mListing->showRunningLine(step.listingLine, step.follow);
}

void MainWindow::showAbout()
{
    AboutBox about(this);
    placeWindow(about, this, WindowPlace::Centred);
    about.exec();
}

} // namespace robomichi
