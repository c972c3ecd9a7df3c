#include "filecommands.h"
#include "commandwords.h"

#include "fileerrors.h"
#include "listgrid.h"
#include "menufileopen.h"
#include "menufilesave.h"
#include "overwritequestion.h"
#include "qtstd.h"
#include "startfolder.h"
#include "unsavedquestion.h"
#include "windowplacement.h"
#include "yesnoquestion.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

#include <cerrno>

namespace robomichi {

namespace {

const QString kErrorTitle = toQString(commandWord("errorTitle"));
const QString kMissingFile = QStringLiteral("文件不存在...");
const QString kNotMenuFile = QString::fromUtf8(kNotMenuFileMessage);
const QString kMenuFilter = QStringLiteral("data file (*.dat)");
const QString kMenuSuffix = QStringLiteral("dat");

} // namespace

QString FileCommands::chooseFile(QWidget &parent, const QString &name, const QString &title,
                                 QFileDialog::AcceptMode mode, const QString &filter, const QString &suffix)
{
    QFileDialog dialog(&parent, title);
    dialog.setObjectName(name);
    // Qt's own dialog on every platform; the commands themselves test whether
    // the file exists and ask before replacing it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // A save gives a bare name the suffix always. Open gives it only when no
    // file has the name as typed, which the command decides; Qt's dialog would
    // add the suffix to an existing file's name too.
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(StartFolder::folder());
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

namespace {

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

} // namespace

void FileCommands::showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    ErrorBox box(icon, kErrorTitle, text, QMessageBox::Ok, parent);
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(kMinimumBoxWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

void FileCommands::showSaveFailure(QWidget *parent, const QString &path, const QString &reason)
{
    showMessage(parent, QMessageBox::Critical,
                QStringLiteral("ファイル「%1」に保存できません。\n%2").arg(QDir::toNativeSeparators(path), reason));
}

namespace {

void showOpenFailure(QWidget *parent, const QString &path, const QString &reason)
{
    FileCommands::showMessage(parent, QMessageBox::Critical,
                              QStringLiteral("ファイル「%1」を開けません。\n%2").arg(QDir::toNativeSeparators(path), reason));
}

const QString kInUse = fileErrorText(EBUSY);

// Why a file could not be opened or replaced, in the words of the error box:
// one in use, or not a regular file.
QString refusalReason(bool inUse, MenuFileOpen::Kind kind)
{
    using Kind = MenuFileOpen::Kind;
    if (inUse)
        return kInUse;
    switch (kind) {
    case Kind::Folder:
        return fileErrorText(EISDIR);
    case Kind::Pipe:
        return QStringLiteral("名前付きパイプ (FIFO) です。メニューファイルではありません。");
    case Kind::Socket:
        return QStringLiteral("ソケットです。メニューファイルではありません。");
    case Kind::Device:
        return QStringLiteral("デバイスです。メニューファイルではありません。");
    default:
        return QStringLiteral("特殊なファイルです。メニューファイルではありません。");
    }
}

const QString kIntactInPlace = QStringLiteral("元のファイルは変更されていません。前の内容はそのまま残っています。");
const QString kLostInPlace = QStringLiteral(
    "ファイルに直接書き込む途中で失敗し、元の内容に戻せませんでした。このファイルの前の内容は失われています。");

} // namespace

QString FileCommands::replaceFailureReason(const FileReplace &file)
{
    switch (file.status()) {
    case FileReplace::Status::InUse:
        return refusalReason(true, file.kind());
    case FileReplace::Status::NotRegular:
        return refusalReason(false, file.kind());
    default:
        break;
    }
    if (!file.wroteInPlace())
        return file.reason();
    return file.reason() + QLatin1Char('\n') + (file.oldIntact() ? kIntactInPlace : kLostInPlace);
}

bool FileCommands::mayReplace(QWidget &window, const QString &path)
{
    const ResolvedName resolved = resolveName(path);
    if (resolved.status == ResolvedName::Status::UnsafeLink) {
        showSaveFailure(&window, path, unsafeLinkReason(resolved.link));
        return false;
    }
    // Only a regular file is replaced; for anything else the write says why not.
    const QString target = resolved.status == ResolvedName::Status::Ok ? resolved.target : path;
    return !QFileInfo(target).isFile() || confirmOverwrite(&window, target);
}

QString FileCommands::notRegularFileReason(const QString &path)
{
    MenuFileOpen existing(path);
    return existing.open() == MenuFileOpen::Status::NotRegular ? refusalReason(false, existing.kind()) : QString();
}

FileCommands::FileCommands(QWidget &window, EditorDocument &document, const ListGrid &lists)
    : QObject(&window), mWindow(window), mDocument(document), mLists(lists)
{
}

bool FileCommands::openMenuFile(const QString &chosen)
{
    const QString path = menuFileNameToOpen(chosen);
    // A refused file leaves the window, the record and the history as they were.
    MenuFileOpen file(path);
    EditorDocument::TabIndexes tabs;
    switch (const MenuFileOpen::Status status = mDocument.loadMenuFile(file, &tabs)) {
    case MenuFileOpen::Status::Ok:
        remember(path, file.stamp());
        emit menuLoaded(tabs);
        StartFolder::remember(path);
        return true;
    case MenuFileOpen::Status::Missing:
        showMessage(&mWindow, QMessageBox::NoIcon, kMissingFile);
        return false;
    case MenuFileOpen::Status::BadSignature:
    case MenuFileOpen::Status::Short:
        showMessage(&mWindow, QMessageBox::NoIcon, kNotMenuFile);
        return false;
    case MenuFileOpen::Status::InUse:
    case MenuFileOpen::Status::NotRegular:
        showOpenFailure(&mWindow, path, refusalReason(status == MenuFileOpen::Status::InUse, file.kind()));
        return false;
    default:
        showOpenFailure(&mWindow, path, file.error() ? fileErrorText(file.error()) : file.reason());
        return false;
    }
}

bool FileCommands::saveMenuFile(const QString &chosen)
{
    const QString path = menuFileNameToSave(chosen);
    // The record a save writes: the menu, the tab selections and, in each value
    // label word, the label's place in its list.
    const MenuSnapshot record = mDocument.recordToSave(
        mDocument.tabIndexes(), [this](int list, int step) { return mLists.valueLabelPosition(list, step); });
    MenuFileSave file(path);
    if (file.save(record) != MenuFileSave::Status::Ok) {
        showSaveFailure(&mWindow, path, replaceFailureReason(file));
        return false;
    }
    remember(path, file.stamp());
    // The file the menu now is the same as, named in the title and on printed
    // pages.
    mDocument.markSaved(path);
    StartFolder::remember(path);
    return true;
}

void FileCommands::remember(const QString &path, const FileStamp &stamp)
{
    const ResolvedName resolved = resolveName(path);
    mKnownFile = resolved.status == ResolvedName::Status::Ok ? resolved.target : QString();
    mKnownStamp = stamp;
}

bool FileCommands::changedSinceKnown(const QString &target) const
{
    if (mKnownFile.isEmpty() || target != mKnownFile || !mKnownStamp.isValid())
        return false;
    const FileStamp now = FileStamp::ofPath(target);
    return now.isValid() && now != mKnownStamp;
}

void FileCommands::openMenu()
{
    const QString path = chooseFile(mWindow, QStringLiteral("OpenDialog1"), QStringLiteral("Open Data File"),
                                    QFileDialog::AcceptOpen, kMenuFilter, kMenuSuffix);
    if (!path.isEmpty())
        openMenuFile(path);
}

bool FileCommands::saveAs()
{
    const QString path = menuFileNameToSave(chooseFile(mWindow, QStringLiteral("SaveDialog1"),
                                                      QStringLiteral("Data file Save"), QFileDialog::AcceptSave,
                                                      kMenuFilter, kMenuSuffix));
    if (path.isEmpty())
        return false;
    // The file last opened or saved, changed since by another program: the
    // user decides whether those changes go.
    const ResolvedName resolved = resolveName(path);
    if (resolved.status == ResolvedName::Status::Ok && changedSinceKnown(resolved.target)) {
        if (!YesNoQuestion::ask(QStringLiteral("ChangedOnDiskQuestion"), QStringLiteral("名前を付けて保存の確認"),
                                QStringLiteral("このファイルは開いた後で他のプログラムによって変更されています。"
                                               "上書きしますか？"),
                                QDir::toNativeSeparators(resolved.target), false, &mWindow))
            return false;
        return saveMenuFile(path);
    }
    return mayReplace(mWindow, path) && saveMenuFile(path);
}

bool FileCommands::settleUnsavedWork()
{
    if (!mDocument.isModified())
        return true;
    switch (UnsavedQuestion::ask(mDocument.fileName(), &mWindow)) {
    case UnsavedQuestion::Answer::Save:
        return saveAs();
    case UnsavedQuestion::Answer::Discard:
        return true;
    case UnsavedQuestion::Answer::Cancel:
        break;
    }
    return false;
}

} // namespace robomichi
