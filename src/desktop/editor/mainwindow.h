#pragma once
// The main window "ロボミチ": the transfer position panel, the action palette,
// the list grid with its lane headers, the menu bar and (hidden until a
// transfer) the transfer panel. It owns the EditorDocument, shows it on every
// change and turns the menu commands into its verbs. The palette and the list
// grid are widgets of their own; the drag, the cell menu and the transfer
// work on those and on the document, never on the window.

#include "menu.h"
#include "editordocument.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;

namespace robomichi {

class CellMenu;
class FileCommands;
class KeyboardController;
class PrintCommands;
class RecoveryCopy;
class DragController;
class ListGrid;
class Palette;
class PreviewWindow;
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

    EditorDocument &document() { return mDoc; }
    const Menu &menu() const { return mDoc.menu(); }

    // The client area below the menu bar; every position of the layout is
    // relative to it.
    QWidget *client() const { return mClient; }

    Palette *palette() const { return mPalette; }
    ListGrid *listGrid() const { return mListGrid; }
    TransferPositionPanel *positionPanel() const { return mPositionPanel; }
    TransferCommand *transfer() const { return mTransfer; }
    DragController *drag() const { return mDrag; }
    CellMenu *cellMenu() const { return mCellMenu; }
    KeyboardController *keyboard() const { return mKeyboard; }
    FileCommands *fileCommands() const { return mFiles; }
    PrintCommands *printCommands() const { return mPrints; }
    QAction *undoAction() const { return mUndoAction; }
    QList<QAction *> menuCommands() const;  // every command of the menu bar

    // Selects the palette page and the list that Open or Undo returned.
    void selectTabs(EditorDocument::TabIndexes tabs);

    // Opens a menu file named outside the file dialog (on the command line,
    // dropped on the window) as "開く" opens the file chosen in its dialog,
    // after the same question about unsaved changes; true when it was loaded.
    bool openFile(const QString &path);

    // Keeps a recovery copy of the unsaved menu in folder from now on (the
    // program uses RecoveryCopy::defaultFolder()). A copy an earlier run left
    // there is offered first: "前回保存されなかったメニューがあります。復元しますか？"
    // with the time of its last change; はい shows it as an unsaved menu (whose
    // copy is this program's from then on), いいえ removes it. Closing the window after the question about unsaved changes
    // removes the copy; an end by a signal or a lost display keeps it.
    void keepRecoveryCopy(const QString &folder);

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
    void showKeyTable();
    void showPreview();
    void showAbout();

protected:
    // Asks about unsaved work first; a close that goes ahead stops a running
    // transfer at its next check.
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void palettePageShown(int page);
    void listShown(int list);
    void nameLaneHeaders(int list);
    void updateUndoCommand(bool available);
    void showFileName(const QString &fileName);
    void showMenu();

    EditorDocument mDoc;
    QWidget *mClient = nullptr;
    TransferPositionPanel *mPositionPanel = nullptr;
    Palette *mPalette = nullptr;
    ListGrid *mListGrid = nullptr;
    QLabel *mRepeatLaneHeader = nullptr;
    QLabel *mActionLaneHeader = nullptr;
    QLabel *mConditionLaneHeader = nullptr;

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
    QAction *mKeyTableAction = nullptr;
    QAction *mPreviewAction = nullptr;
    QAction *mAboutAction = nullptr;

    DragController *mDrag = nullptr;
    CellMenu *mCellMenu = nullptr;
    KeyboardController *mKeyboard = nullptr;
    FileCommands *mFiles = nullptr;
    PrintCommands *mPrints = nullptr;
    TransferCommand *mTransfer = nullptr;
    RecoveryCopy *mRecovery = nullptr;
    QPointer<PreviewWindow> mPreview;
};

} // namespace robomichi
