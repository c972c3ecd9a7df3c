#pragma once
// "印刷", "PDF に書き出す" and "画像として保存": the menu on paper, as a PDF file
// and as a PNG picture, for handing out and pasting into worksheets. The pages
// (MenuPages) carry the menu's picture and the listing; the picture alone
// (MenuSheet) goes to the PNG. The two exports choose their file as Save As
// does (the same dialog, a suffix added to a bare name, the overwrite
// question) and write it as a menu file is written (FileReplace): the bytes
// are made in memory and replace the file only once all of them are on disk,
// keeping what the file carries, so a failure, reported with the reason in the
// "错误" box, leaves an old file as it was and no new one behind.

#include <QObject>
#include <QString>

#include <functional>

class QImage;
class QWidget;

namespace robomichi {

class ListGrid;
class EditorDocument;
class MenuPages;

class PrintCommands : public QObject
{
    Q_OBJECT
public:
    // Dialogs and boxes stand on the window, whose file name heads the pages;
    // the pages show the document's menu as the list grid lays it out.
    PrintCommands(QWidget &window, const EditorDocument &document, const ListGrid &lists);

    // The commands of the file menu. Print shows the standard print dialog
    // ("PrintDialog1"); the exports show their file dialog ("ExportPdfDialog1",
    // "SaveImageDialog1"), then ask before replacing an existing file.
    void print();
    void exportPdf();
    void saveImage();

    // The pages of the menu today, headed with the window's file name.
    MenuPages menuPages() const;

    // The menu's picture at twice the scale of the window's screen.
    QImage menuImage() const;

    // The work after the dialogs, for a name already chosen (".pdf" or ".png" is
    // added to a name without extension). No question is asked here about an
    // existing file; every failure is shown. True when the file was written.
    bool exportPdfFile(const QString &path);
    bool saveImageFile(const QString &path);

private:
    bool writeExport(const QString &path, const std::function<QByteArray()> &make);
    void exportWith(const QString &dialogName, const QString &title, const QString &filter, const QString &suffix,
                    bool (PrintCommands::*write)(const QString &));

    QWidget &mWindow;
    const EditorDocument &mDocument;
    const ListGrid &mLists;
};

} // namespace robomichi
