#pragma once
// The main window "ロボミチ": action palette, the three list grids, lane headers,
// transfer position panel, menu bar and (hidden until a transfer) the transfer
// panel. It shows the MenuDocument and turns gestures into its verbs; the drag,
// the cell menu, the file commands and the transfer live in their own classes,
// which reach the window's controls through the accessors below.

#include "cellcode.h"
#include "menu.h"
#include "menudocument.h"

#include <QMainWindow>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;
class QScrollBar;

namespace robomichi {

class CellMenu;
class DragController;
class KeyboardController;
class PictureWidget;
class TabStrip;
class TransferCommand;
class TransferPositionPanel;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 901;
    static constexpr int kClientHeight = 507;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Application-wide set-up done once before the window is created: the empty
    // application title, the font with its Japanese fallbacks.
    static void applyApplicationSetup(class QApplication &app);

    MenuDocument &document() { return mDoc; }
    const Menu &menu() const { return mDoc.menu(); }

    // The client area below the menu bar; every position of the layout is
    // relative to it.
    QWidget *client() const { return mClient; }

    // Controls, by list (0 main, 1 sub-list 1, 2 sub-list 2) and step.
    PictureWidget *cell(int list, Lane lane, int step) const;
    PictureWidget *valueLabel(int list, int step) const { return mValueLabels[list][step]; }
    QLabel *stepLabel(int list, int step) const { return mStepLabels[list][step]; }
    QFrame *dropFrame(int list) const { return mDropFrames[list]; }
    QScrollArea *scrollBox(int list) const { return mScrollBoxes[list]; }
    PictureWidget *paletteIcon(int n) const { return mPaletteIcons[n]; }   // 1..27
    QLabel *presetLabel(int k) const { return mPresetLabels[k]; }      // Label73..Label81
    QLabel *repeatCountLabel() const { return mRepeatCountLabel; }     // Label154
    TabStrip *paletteTabs() const { return mPaletteTabs; }
    TabStrip *listTabs() const { return mListTabs; }
    QScrollBar *mainScrollBar() const { return mListScrollBar; }
    TransferPositionPanel *positionPanel() const { return mPositionPanel; }
    TransferCommand *transfer() const { return mTransfer; }
    DragController *drag() const { return mDrag; }
    CellMenu *cellMenu() const { return mCellMenu; }
    KeyboardController *keyboard() const { return mKeyboard; }
    QAction *undoAction() const { return mUndoAction; }
    QList<QAction *> menuCommands() const;  // every command of the menu bar

    // The list whose tab is selected (selectedTab of the list tabs).
    int selectedList() const;

    // The picture a cell of the lane shows for a code; a code with no picture
    // in that lane shows the "unknown" picture.
    static QPixmap cellPicture(Lane lane, CellCode code);

    // Lays caption c right-aligned along the bottom edge of control i.
    static void placeCaption(QWidget *c, const QWidget *i, int w, int h);

    // Selects the palette page and the list that Open or Undo returned.
    void selectTabs(MenuDocument::TabIndexes tabs);

    // A menu file packs each value label's position into its word: this is that
    // position inside its list's scrolling area.
    QPoint valueLabelPosition(int list, int step) const;

public slots:
    void openMenu();
    void saveAs();
    void printMenu();
    void exportPdf();
    void saveImage();
    void exitProgram();
    void undo();
    void initialiseMenu();
    void initialiseTimes();
    void showListing();
    void sendMenu();
    void showAbout();
    void showPalettePage();
    void showSelectedList();
    void scrollLists(int position);

protected:
    void showEvent(QShowEvent *event) override;   // FormShow
    void closeEvent(QCloseEvent *event) override; // FormCloseQuery
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildPalette();
    void buildGrid(int list);
    void updateScrollBar(int list);
    void listScrolled(int list, int position);
    void updateUndoCommand(bool available);
    void syncFromMenu();
    void nameControls();
    void nameLaneHeaders(int list);
    void showCell(int list, Lane lane, int step, CellCode code);

    MenuDocument mDoc;
    QWidget *mClient = nullptr;
    TabStrip *mPaletteTabs = nullptr;
    TabStrip *mListTabs = nullptr;
    QWidget *mBasicPage = nullptr;
    QWidget *mAppliedPage = nullptr;
    std::array<QScrollArea *, kListCount> mScrollBoxes{};
    QScrollBar *mListScrollBar = nullptr;
    QLabel *mRepeatLaneHeader = nullptr;
    QLabel *mActionLaneHeader = nullptr;
    QLabel *mConditionLaneHeader = nullptr;
    TransferPositionPanel *mPositionPanel = nullptr;
    std::array<PictureWidget *, kPaletteIconCount + 1> mPaletteIcons{};
    std::array<QLabel *, kPresetCount> mPresetLabels{};
    QLabel *mRepeatCountLabel = nullptr;

    std::array<std::array<PictureWidget *, kMaxRepeatCells>, kListCount> mRepeatCells{};
    std::array<std::array<PictureWidget *, kMaxSteps>, kListCount> mActionCells{};
    std::array<std::array<PictureWidget *, kMaxSteps>, kListCount> mConditionCells{};
    std::array<std::array<PictureWidget *, kMaxSteps>, kListCount> mValueLabels{};
    std::array<std::array<QLabel *, kMaxSteps>, kListCount> mStepLabels{};
    std::array<QFrame *, kListCount> mDropFrames{};
    // What each cell shows, so a change of the menu repaints only what changed.
    std::array<std::array<std::array<CellCode, kMaxRepeatCells>, 3>, kListCount> mShownCodes{};

    QMenu *mMainMenu = nullptr;
    QAction *mOpenAction = nullptr;
    QAction *mSaveAsAction = nullptr;
    QAction *mPrintAction = nullptr;
    QAction *mExportPdfAction = nullptr;
    QAction *mSaveImageAction = nullptr;
    QAction *mExitAction = nullptr;
    QAction *mUndoAction = nullptr;
    QAction *mInitialMenuAction = nullptr;
    QAction *mInitialTimesAction = nullptr;
    QAction *mListingAction = nullptr;
    QAction *mSendAction = nullptr;
    QAction *mAboutAction = nullptr;

    DragController *mDrag = nullptr;
    CellMenu *mCellMenu = nullptr;
    KeyboardController *mKeyboard = nullptr;
    TransferCommand *mTransfer = nullptr;
    bool mCreating = true;
};

} // namespace robomichi
