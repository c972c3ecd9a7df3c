#include "filecommands.h"

#include "listgrid.h"
#include "menufile.h"
#include "palette.h"
#include "tfrmmain.h"
#include "tfrmmsg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

#include <cerrno>
#include <sys/file.h>

namespace robomichi::FileCommands {

namespace {

const QString kErrorTitle = QStringLiteral("错误");
const QString kMissingFile = QStringLiteral("文件不存在...");
const QString kNotMenuFile = QStringLiteral("文件内容错误...");

QFileDialog *fileDialog(TFrmMain &window, const QString &name, const QString &title,
                        QFileDialog::AcceptMode mode)
{
    if (auto *existing = window.findChild<QFileDialog *>(name, Qt::FindDirectChildrenOnly))
        return existing;
    auto *dialog = new QFileDialog(&window, title);
    dialog->setObjectName(name);
    // Qt's own dialog on every platform; the commands themselves test whether
    // the file exists and ask before replacing it.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("data file (*.dat)"));
    dialog->setDefaultSuffix(QStringLiteral("dat"));
    return dialog;
}

// Shows the dialog in the program's folder; the chosen name, or an empty
// string when the user cancels.
QString chooseFile(QFileDialog *dialog)
{
    dialog->setDirectory(QCoreApplication::applicationDirPath());
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    return dialog->selectedFiles().value(0);
}

// A name typed without an extension means a ".dat" file.
QString withDefaultSuffix(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name.contains(QLatin1Char('.')))
        return path;
    return path + QStringLiteral(".dat");
}

void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, kErrorTitle, text, QMessageBox::Ok, parent);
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

// Takes the exclusive advisory lock on an open file, held until the file is
// closed. False only when another holder has it; where the file system has no
// locks the file is used without one.
bool lockExclusive(QFileDevice &file)
{
    int rc;
    do {
        rc = ::flock(file.handle(), LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 || errno != EWOULDBLOCK;
}

// The record a save writes: the menu, the tab selections and, in each value
// label word, the label's place in its list.
TMenuSnapshot recordToSave(TFrmMain &window)
{
    const MenuDocument::TabIndexes tabs{std::uint8_t(window.palette()->TabIndex()),
                                        std::uint8_t(window.listGrid()->TabIndex())};
    return window.document().recordToSave(
        tabs, [&window](int list, int step) { return window.listGrid()->valueLabelPosition(list, step); });
}

} // namespace

QFileDialog *openDialog(TFrmMain &window)
{
    return fileDialog(window, QStringLiteral("OpenDialog1"), QStringLiteral("Open Data File"),
                      QFileDialog::AcceptOpen);
}

QFileDialog *saveDialog(TFrmMain &window)
{
    return fileDialog(window, QStringLiteral("SaveDialog1"), QStringLiteral("Data file Save"),
                      QFileDialog::AcceptSave);
}

bool OpenMenuFile(TFrmMain &window, const QString &chosen)
{
    const QString path = withDefaultSuffix(chosen);
    if (!QFileInfo::exists(path)) {
        showMessage(&window, QMessageBox::NoIcon, kMissingFile);
        return false;
    }
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        showOpenFailure(&window, path, qt_error_string(EISDIR));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        showOpenFailure(&window, path, file.errorString());
        return false;
    }
    if (!lockExclusive(file)) {
        showOpenFailure(&window, path, kInUse);
        return false;
    }
    // A refused file leaves the window, the record and the history as they were.
    MenuDocument::TabIndexes tabs;
    const ReadResult result = window.document().loadMenuFile(file, &tabs);
    file.close();
    if (result != ReadResult::Ok) {
        showMessage(&window, QMessageBox::NoIcon, kNotMenuFile);
        return false;
    }
    window.selectTabs(tabs);
    return true;
}

bool SaveMenuFile(TFrmMain &window, const QString &chosen)
{
    const QString path = withDefaultSuffix(chosen);
    const QFileInfo info(path);
    if (info.isDir()) {
        showSaveFailure(&window, path, qt_error_string(EISDIR));
        return false;
    }

    // An existing file stays locked until it has been replaced, so no other
    // instance reads it half-way; if it cannot even be opened, the save below
    // reports why.
    QFile existing(path);
    if (info.exists() && existing.open(QIODevice::ReadOnly) && !lockExclusive(existing)) {
        showSaveFailure(&window, path, kInUse);
        return false;
    }

    // The bytes go to a temporary file in the same folder, which replaces the
    // target only once all of them are written and flushed to disk; on any
    // failure the old file is left exactly as it was. The writes are unbuffered:
    // a buffered QSaveFile can lose a short write at its final flush and still
    // commit a cut file, so every write is checked as it happens.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        showSaveFailure(&window, path, out.errorString());
        return false;
    }
    if (!WriteMenuFile(out, recordToSave(window)) || out.size() != kMenuFileSize) {
        const QString reason = out.error() != QFileDevice::NoError ? out.errorString()
                                                                    : qt_error_string(EIO);
        out.cancelWriting();
        showSaveFailure(&window, path, reason);
        return false;
    }
    if (!out.commit()) {
        showSaveFailure(&window, path, out.errorString());
        return false;
    }
    return true;
}

void Open1Click(TFrmMain &window)
{
    const QString path = chooseFile(openDialog(window));
    if (!path.isEmpty())
        OpenMenuFile(window, path);
}

void Close1Click(TFrmMain &window)
{
    const QString path = withDefaultSuffix(chooseFile(saveDialog(window)));
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) && !QFileInfo(path).isDir()
        && !ConfirmOverwrite(&window, path))
        return;
    SaveMenuFile(window, path);
}

} // namespace robomichi::FileCommands
