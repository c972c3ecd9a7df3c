#include "filecommands.h"

#include "listgrid.h"
#include "menufile.h"
#include "menufileopen.h"
#include "palette.h"
#include "mainwindow.h"
#include "overwritequestion.h"
#include "windowplacement.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>

namespace robomichi::FileCommands {

namespace {

const QString kErrorTitle = QStringLiteral("错误");
const QString kMissingFile = QStringLiteral("文件不存在...");
const QString kNotMenuFile = QStringLiteral("文件内容错误...");

// Shows one of the two file dialogs, made for this one use and destroyed
// afterwards, in the program's folder; the chosen name, or an empty string when
// the user cancels.
QString chooseFile(MainWindow &window, const QString &name, const QString &title,
                   QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(&window, title);
    dialog.setObjectName(name);
    // Qt's own dialog on every platform; the commands themselves test whether
    // the file exists and ask before replacing it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("data file (*.dat)"));
    // Save As gives a bare name ".dat" always. Open gives it only when no file
    // has the name as typed, which the command decides; Qt's dialog would add
    // the suffix to an existing file's name too.
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(QStringLiteral("dat"));
    dialog.setDirectory(QCoreApplication::applicationDirPath());
    dialog.adjustSize();
    placeWindow(dialog, dialog.parentWidget(), WindowPlace::Centred);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Enter on a name that the completion list also shows accepts the dialog
    // but leaves the list open, a separate popup window that would keep every
    // key until the user clicks somewhere. Close it before the dialog goes.
    for (QCompleter *completer : dialog.findChildren<QCompleter *>()) {
        if (QWidget *popup = completer->popup(); popup && popup->isVisible())
            popup->hide();
    }
    return accepted ? dialog.selectedFiles().value(0) : QString();
}

// Sized to its text alone, the box around "文件不存在..." is about 107 px wide,
// too narrow for a window manager to show the title beside the frame's icon
// and buttons. The message box takes its width from its layout's minimum, so
// an empty row of this width widens it.
constexpr int kMinimumBoxWidth = 240;

// A message box takes its final size only once it is being shown (its layout
// settles after the show event); it is placed on the main window whenever its
// size changes while it shows. The box has a fixed size the user cannot change.
class ErrorBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        placeWindow(*this, parentWidget(), WindowPlace::Centred);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QMessageBox::resizeEvent(event);
        if (isVisible())
            placeWindow(*this, parentWidget(), WindowPlace::Centred);
    }
};

void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    ErrorBox box(icon, kErrorTitle, text, QMessageBox::Ok, parent);
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(kMinimumBoxWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

void showOpenFailure(QWidget *parent, const QString &path, const QString &reason)
{
    showMessage(parent, QMessageBox::Critical,
                QStringLiteral("ファイル「%1」を開けません。\n%2").arg(QDir::toNativeSeparators(path), reason));
}

void showSaveFailure(QWidget *parent, const QString &path, const QString &reason)
{
    showMessage(parent, QMessageBox::Critical,
                QStringLiteral("ファイル「%1」に保存できません。\n%2").arg(QDir::toNativeSeparators(path), reason));
}

const QString kInUse = QStringLiteral("他のプログラムがこのファイルを使用中です。");

// Why a file could not be opened, in the words of the error box.
QString openFailureReason(const MenuFileOpen &file, MenuFileOpen::Status status)
{
    using Kind = MenuFileOpen::Kind;
    switch (status) {
    case MenuFileOpen::Status::InUse:
        return kInUse;
    case MenuFileOpen::Status::NotRegular:
        switch (file.kind()) {
        case Kind::Folder:
            return qt_error_string(EISDIR);
        case Kind::Pipe:
            return QStringLiteral("名前付きパイプ (FIFO) です。メニューファイルではありません。");
        case Kind::Socket:
            return QStringLiteral("ソケットです。メニューファイルではありません。");
        case Kind::Device:
            return QStringLiteral("デバイスです。メニューファイルではありません。");
        default:
            return QStringLiteral("特殊なファイルです。メニューファイルではありません。");
        }
    default:
        return file.reason();
    }
}

const QString kCutInPlace = QStringLiteral(
    "フォルダーに書き込めないため、ファイルに直接書き込みました。ファイルが途中で切れているかもしれません。");

// True when the save writes straight into the existing file, because the
// folder refused the temporary file: the open file is the one at the name.
bool writesInPlace(const QSaveFile &out)
{
    struct stat opened{};
    struct stat named{};
    return ::fstat(out.handle(), &opened) == 0
        && ::stat(QFile::encodeName(out.fileName()).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The record a save writes: the menu, the tab selections and, in each value
// label word, the label's place in its list.
MenuSnapshot recordToSave(MainWindow &window)
{
    const MenuDocument::TabIndexes tabs{std::uint8_t(window.palette()->tabIndex()),
                                        std::uint8_t(window.listGrid()->tabIndex())};
    return window.document().recordToSave(
        tabs, [&window](int list, int step) { return window.listGrid()->valueLabelPosition(list, step); });
}

} // namespace

bool openMenuFile(MainWindow &window, const QString &chosen)
{
    const QString path = menuFileNameToOpen(chosen);
    // A refused file leaves the window, the record and the history as they were.
    MenuFileOpen file(path);
    MenuDocument::TabIndexes tabs;
    switch (const MenuFileOpen::Status status = window.document().loadMenuFile(file, &tabs)) {
    case MenuFileOpen::Status::Ok:
        window.selectTabs(tabs);
        return true;
    case MenuFileOpen::Status::Missing:
        showMessage(&window, QMessageBox::NoIcon, kMissingFile);
        return false;
    case MenuFileOpen::Status::BadSignature:
    case MenuFileOpen::Status::Short:
        showMessage(&window, QMessageBox::NoIcon, kNotMenuFile);
        return false;
    default:
        showOpenFailure(&window, path, openFailureReason(file, status));
        return false;
    }
}

bool saveMenuFile(MainWindow &window, const QString &chosen)
{
    const QString path = menuFileNameToSave(chosen);

    // An existing file is opened as Open opens it and stays locked until it
    // has been replaced, so no other instance reads it half-way. A folder,
    // pipe or device is refused untouched; a file that cannot even be opened
    // for reading may still be replaced, and the save below reports why not.
    MenuFileOpen existing(path);
    switch (const MenuFileOpen::Status status = existing.open()) {
    case MenuFileOpen::Status::NotRegular:
    case MenuFileOpen::Status::InUse:
        showSaveFailure(&window, path, openFailureReason(existing, status));
        return false;
    default:
        break;
    }

    // The bytes go to a temporary file in the same folder, which replaces the
    // target only once all of them are written and flushed to disk; on any
    // failure the old file is left exactly as it was. The writes are unbuffered:
    // a buffered QSaveFile can lose a short write at its final flush and still
    // commit a cut file, so every write is checked as it happens.
    //
    // Only where the folder refuses the temporary file (EACCES) but the file
    // itself may be written, the bytes are written into the file in place: the
    // same checks apply, but a failure part-way then leaves the file cut, and
    // the error box says so besides the reason.
    QSaveFile out(path);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        showSaveFailure(&window, path, out.errorString());
        return false;
    }
    const QString cut = writesInPlace(out) ? QLatin1Char('\n') + kCutInPlace : QString();
    if (!writeMenuFile(out, recordToSave(window)) || out.size() != kMenuFileSize) {
        const QString reason = out.error() != QFileDevice::NoError ? out.errorString()
                                                                    : qt_error_string(EIO);
        out.cancelWriting();
        showSaveFailure(&window, path, reason + cut);
        return false;
    }
    if (!out.commit()) {
        showSaveFailure(&window, path, out.errorString() + cut);
        return false;
    }
    return true;
}

void openMenu(MainWindow &window)
{
    const QString path = chooseFile(window, QStringLiteral("OpenDialog1"), QStringLiteral("Open Data File"),
                                    QFileDialog::AcceptOpen);
    if (!path.isEmpty())
        openMenuFile(window, path);
}

void saveAs(MainWindow &window)
{
    const QString path = menuFileNameToSave(chooseFile(window, QStringLiteral("SaveDialog1"),
                                                      QStringLiteral("Data file Save"), QFileDialog::AcceptSave));
    if (path.isEmpty())
        return;
    // Only a regular file is replaced; for anything else the save says why not.
    if (QFileInfo(path).isFile() && !confirmOverwrite(&window, path))
        return;
    saveMenuFile(window, path);
}

} // namespace robomichi::FileCommands
