/*
 * Turns the current menu into a PDF, a PNG or a print job. An export runs from exportWith, which
 * settles the file name and asks about replacing, through exportPdfFile or saveImageFile to
 * writeExport, which has the bytes made and writes them. Printing skips that path and hands the
 * same kind of pages straight to the printer. Pages and picture are built anew from the document
 * on each command, so nothing is cached between calls.
 */
#include "printcommands.h"
#include "qtstd.h"

#include "encoder.h"
#include "filecommands.h"
#include "fileerrors.h"
#include "filereplace.h"
#include "startfolder.h"
#include "listgrid.h"
#include "listing.h"
#include "editordocument.h"
#include "menupages.h"
#include "menusheet.h"
#include "overwritequestion.h"
#include "windowplacement.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include <cerrno>
#include <functional>

namespace robomichi {

namespace {

const QString kPdfSuffix = QStringLiteral("pdf");
const QString kPngSuffix = QStringLiteral("png");
const QString kProgramName = QStringLiteral("ロボミチ");
const QMarginsF kPageMargins(15, 15, 15, 15);   // millimetres

// A name without an extension gets the suffix, as Save As gives ".dat".
QString withSuffix(const QString &typed, const QString &suffix)
{
    // An empty name must stay empty: exportWith takes it as no choice, and a suffix would turn it
    // into a file called ".pdf".
    if (typed.isEmpty())
        return typed;
    // Only the part after the last slash is searched for a dot, so "/a.b/menu" becomes
    // "/a.b/menu.pdf" while "/a/menu.v2" stays as typed. A path ending in a slash has no name and
    // is left alone.
    const QString name = typed.mid(typed.lastIndexOf(QLatin1Char('/')) + 1);
    return name.isEmpty() || name.contains(QLatin1Char('.')) ? typed : typed + QLatin1Char('.') + suffix;
}

// The name the header shows: the window's file, without its folder.
QString fileTitle(const QWidget &window)
{
    const QString path = window.windowFilePath();
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

// Empty bytes mean failure here and in pngBytes; writeExport turns them into a message instead of
// writing an empty file.
QByteArray pdfBytes(const MenuPages &pages)
{
    // Declared first so that it outlives the buffer, which holds a pointer to it, and the writer
    // on top of that.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPageMargins,
                                     QPageLayout::Millimeter));
    writer.setTitle(pages.title());
    writer.setCreator(kProgramName);
    if (!pages.print(writer))
        return {};
    buffer.close();
    return bytes;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

// The window is the QObject parent and deletes this object; the document and the grid are only
// referred to and must outlive it.
PrintCommands::PrintCommands(QWidget &window, const EditorDocument &document, const ListGrid &lists)
    : QObject(&window), mWindow(window), mDocument(document), mLists(lists)
{
}

// Makes the file's bytes and writes them to path, which must not name a
// folder, pipe or device; every failure is shown.
bool PrintCommands::writeExport(const QString &path, const std::function<QByteArray()> &make)
{
    // An empty reason means no failure so far. The path is tested before make runs, so an unusable
    // target costs no rendering.
    QString reason = FileCommands::notRegularFileReason(path);
    if (reason.isEmpty()) {
        const QByteArray bytes = make();
        FileReplace file(path);
        if (bytes.isEmpty())
            reason = QStringLiteral("ファイルの内容を作れませんでした。");
        else if (file.write(bytes) != FileReplace::Status::Ok)
            reason = FileCommands::replaceFailureReason(file);
    }
    // The start folder changes only after a successful write.
    if (reason.isEmpty()) {
        StartFolder::remember(path);
        return true;
    }
    FileCommands::showSaveFailure(&mWindow, path, reason);
    return false;
}

void PrintCommands::exportWith(const QString &dialogName, const QString &title, const QString &filter,
                               const QString &suffix, bool (PrintCommands::*write)(const QString &))
{
    // The suffix is added before the question below, so the user is asked about the file that will
    // really be written.
    const QString path = withSuffix(
        FileCommands::chooseFile(mWindow, dialogName, title, QFileDialog::AcceptSave, filter, suffix), suffix);
    if (path.isEmpty())
        return;
    // The result can be dropped, as writeExport has already shown any failure.
    if (FileCommands::mayReplace(mWindow, path))
        (this->*write)(path);
}

MenuPages PrintCommands::menuPages() const
{
    const Menu &menu = mDocument.menu();
    return MenuPages(MenuSheet(mLists, menu), toQStringList(fillMenuText(encodeMenu(menu))), fileTitle(mWindow),
                     QDate::currentDate());
}

QImage PrintCommands::menuImage() const
{
    // On a screen with ratio 1.5 this gives 3 device pixels per logical pixel.
    return MenuSheet(mLists, mDocument.menu()).toImage(2 * mWindow.devicePixelRatioF());
}

bool PrintCommands::exportPdfFile(const QString &chosen)
{
    // Callers may come here without a dialog, so the suffix is added here too; a name that
    // exportWith has completed already holds a dot and passes unchanged.
    return writeExport(withSuffix(chosen, kPdfSuffix), [this] { return pdfBytes(menuPages()); });
}

bool PrintCommands::saveImageFile(const QString &chosen)
{
    return writeExport(withSuffix(chosen, kPngSuffix), [this] { return pngBytes(menuImage()); });
}

void PrintCommands::exportPdf()
{
    exportWith(QStringLiteral("ExportPdfDialog1"), QStringLiteral("PDF に書き出す"), QStringLiteral("PDF (*.pdf)"),
               kPdfSuffix, &PrintCommands::exportPdfFile);
}

void PrintCommands::saveImage()
{
    exportWith(QStringLiteral("SaveImageDialog1"), QStringLiteral("画像として保存"),
               QStringLiteral("PNG 画像 (*.png)"), kPngSuffix, &PrintCommands::saveImageFile);
}

void PrintCommands::print()
{
    // Built once, before the dialog, so the page range offered and the pages printed come from the
    // same menu and date.
    const MenuPages pages = menuPages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPageMargins,
                                      QPageLayout::Millimeter));
    printer.setDocName(pages.title());
    printer.setCreator(kProgramName);

    QPrintDialog dialog(&printer, &mWindow);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setWindowTitle(QStringLiteral("印刷"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // Needs the page layout set above, since the pages are counted for this printer.
    dialog.setMinMax(1, pages.pageCount(printer));
    dialog.adjustSize();
    placeWindow(dialog, &mWindow, WindowPlace::Centred);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Unless the user chose a page range, both ends are passed as 0 and the printer's own from and
    // to numbers are ignored.
    const bool range = printer.printRange() == QPrinter::PageRange;
    if (pages.print(printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0))
        return;

    // Printing to a file fails where the file cannot be made; a temporary file
    // at the same place, removed again at once, finds the system's reason.
    const QString file = printer.outputFileName();
    if (!file.isEmpty()) {
        QSaveFile probe(file);
        // If the probe opens, the system has no reason to give, so the text for a general
        // input/output error is shown.
        const QString reason = probe.open(QIODevice::WriteOnly) ? fileErrorText(EIO) : probe.errorString();
        probe.cancelWriting();
        FileCommands::showSaveFailure(&mWindow, file, reason);
        return;
    }
    FileCommands::showMessage(&mWindow, QMessageBox::Critical,
                              QStringLiteral("プリンター「%1」で印刷できません。").arg(printer.printerName()));
}

} // namespace robomichi
