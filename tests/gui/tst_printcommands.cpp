// Print, PDF export and PNG export of the menu: the PDF read back with
// poppler's tools holds the listing line for line and continues on further
// pages, its Japanese text is embedded real text; the PNG shows the cells'
// pictures at twice the scale; the commands sit in the file menu, choose their
// files as Save As does, and no failure leaves a file behind or harms an old one.

#include "encoder.h"
#include "qtstd.h"
#include "filecommands.h"
#include "listing.h"
#include "listgrid.h"
#include "mainwindow.h"
#include "samplemenus.h"
#include "menupages.h"
#include "menusheet.h"
#include "modalscript.h"
#include "overwritequestion.h"
#include "pictures.h"
#include "printcommands.h"
#include "programsetup.h"
#include "testfiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace robomichi;
using namespace testkit;

Q_DECLARE_METATYPE(robomichi::Menu)

namespace {

// The menu of the listing window's worked example: 15 lines.
Menu exampleMenu()
{
    Menu m;
    m.repeatCount = 3;
    MenuList &main = m.lists[0];
    main.repeat[0] = kRepeatStartCode;
    main.action[0] = kForwardCode;
    main.condition[0] = timePresetCode(0);
    main.labels[0] = {15, "1.5", true};
    main.action[1] = kRightTurnCode;
    main.condition[1] = lightConditionCode(0);
    main.action[2] = kCallSub1Code;
    main.condition[2] = kBlockedCode;
    main.repeat[3] = kRepeatCode;
    main.action[3] = kStopCode;
    main.condition[3] = timePresetCode(1);
    main.labels[3] = {20, "2.0", true};
    MenuList &sub1 = m.lists[1];
    sub1.action[0] = kLeftTurnCode;
    sub1.condition[0] = timePresetCode(2);
    sub1.labels[0] = {5, "0.5", true};
    return m;
}

// Every step of the main list used, both sub-lists full and called once, and
// a repeat after the last step: 54 lines.
Menu fullMenu()
{
    Menu m;
    for (int l = 0; l < kListCount; ++l) {
        for (int k = 0; k < stepCount(l); ++k) {
            m.lists[l].action[k] = k % 2 ? kLeftTurnCode : kForwardCode;
            m.lists[l].condition[k] = timePresetCode(k % 9);
            m.lists[l].labels[k] = {10 * (k % 9 + 1), timeCaption(10 * (k % 9 + 1)), true};
        }
    }
    m.lists[0].action[0] = kCallSub1Code;
    m.lists[0].condition[0] = kBlockedCode;
    m.lists[0].labels[0].clear();
    m.lists[0].action[1] = kCallSub2Code;
    m.lists[0].condition[1] = kBlockedCode;
    m.lists[0].labels[1].clear();
    m.lists[0].repeat[2] = kRepeatStartCode;
    m.lists[0].repeat[24] = kRepeatCode;
    return m;
}

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The standard output of a poppler tool run on file.
QString runTool(const char *name, const QStringList &arguments)
{
    QProcess p;
    p.start(tool(name), arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A line with its runs of blanks (tabs, the layout's spaces) made one space.
QString simplified(const QString &line)
{
    return line.simplified();
}

// The share of the picture's pixels (not its transparent corners) that the
// image (ratio pixels to a logical pixel) shows in their colour, within a
// small tolerance, where a picture control at rect (logical pixels) shows the
// picture: at its left, centred in height, give or take a pixel.
double matchingShare(const QImage &image, const QRect &rect, const QPixmap &picture, qreal ratio)
{
    const QImage pic = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const qreal picRatio = picture.devicePixelRatio();
    const QSizeF size = picture.deviceIndependentSize();
    const int left = qRound(rect.x() * ratio);
    const int top = qRound((rect.y() + (rect.height() - size.height()) / 2) * ratio);
    double best = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            int samples = 0;
            int matches = 0;
            for (int y = 0; y < int(size.height() * ratio); ++y) {
                for (int x = 0; x < int(size.width() * ratio); ++x) {
                    const QColor want = pic.pixelColor(int((x + 0.5) / ratio * picRatio),
                                                       int((y + 0.5) / ratio * picRatio));
                    if (want.alpha() < 255)
                        continue;
                    const QColor got = img.pixelColor(left + dx + x, top + dy + y);
                    ++samples;
                    if (qAbs(got.red() - want.red()) + qAbs(got.green() - want.green())
                            + qAbs(got.blue() - want.blue()) < 24)
                        ++matches;
                }
            }
            best = std::max(best, samples ? double(matches) / samples : 0);
        }
    }
    return best;
}

} // namespace

class tst_PrintCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandsInFileMenu();
    void pdfHoldsListing_data();
    void pdfHoldsListing();
    void pngShowsPictures();
    void exportThroughDialogs_data();
    void exportThroughDialogs();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void fileSizeLimitKeepsOldPdf();
    void exportKeepsOtherNames_data();
    void exportKeepsOtherNames();
    void printDialogCancelled();
    void printToFile_data();
    void printToFile();
    void printedPageRange();

private:
    QString path(const QString &name) const { return mDir->filePath(name); }
    QAction *action(const char *name) const { return mWin->findChild<QAction *>(QLatin1String(name)); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<MainWindow> mWin;
};

void tst_PrintCommands::initTestCase()
{
    // The program's own start-up set-up, as main() makes it before any window
    // (the child of fileSizeLimitKeepsOldPdf inherits it).
    setUpProgram(*qApp);
    for (const char *name : {"pdftotext", "pdfinfo", "pdffonts", "pdfimages"})
        QVERIFY2(!tool(name).isEmpty(), "poppler-utils is missing (scripts/setup installs it)");
}

void tst_PrintCommands::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mWin = std::make_unique<MainWindow>();
    mWin->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWin.get()));
}

void tst_PrintCommands::cleanup()
{
    mWin.reset();
    mDir.reset();
}

void tst_PrintCommands::commandsInFileMenu()
{
    auto *file = mWin->menuBar()->findChild<QMenu *>(QStringLiteral("File1"));
    QVERIFY(file);
    QStringList names;
    for (QAction *a : file->actions())
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QCOMPARE(names, (QStringList{"Open1", "Close1", "-", "Print1", "ExportPdf1", "SaveImage1", "-", "Exit1"}));
    QCOMPARE(action("Print1")->text(), QStringLiteral("印刷 (&P)..."));
    QCOMPARE(action("ExportPdf1")->text(), QStringLiteral("PDF に書き出す (&D)..."));
    QCOMPARE(action("SaveImage1")->text(), QStringLiteral("画像として保存 (&G)..."));
    QCOMPARE(action("Print1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    // A transfer disables every command of the menu bar through this list.
    const QList<QAction *> commands = mWin->menuCommands();
    for (QMenu *menu : mWin->menuBar()->findChildren<QMenu *>()) {
        for (QAction *a : menu->actions()) {
            if (!a->isSeparator() && !a->menu())
                QVERIFY2(commands.contains(a), qPrintable(a->objectName()));
        }
    }
}

void tst_PrintCommands::pdfHoldsListing_data()
{
    QTest::addColumn<Menu>("menu");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("morePages");
    QTest::addColumn<QString>("savedAs");   // the menu's file, named in the header; empty: none
    QTest::addRow("worked example") << exampleMenu() << 15 << false << QString();
    QTest::addRow("54 lines, saved") << fullMenu() << 54 << true << QStringLiteral("課題 2.dat");
}

void tst_PrintCommands::pdfHoldsListing()
{
    QFETCH(Menu, menu);
    QFETCH(int, lines);
    QFETCH(bool, morePages);
    QFETCH(QString, savedAs);
    testkit::showMenu(mWin->document(), menu);
    if (!savedAs.isEmpty())
        QVERIFY(mWin->fileCommands()->saveMenuFile(path(savedAs)));
    const QStringList listing = toQStringList(fillMenuText(encodeMenu(menu)));
    QCOMPARE(listing.size(), lines);

    const QString pdf = path(QStringLiteral("menu"));
    QVERIFY(mWin->printCommands()->exportPdfFile(pdf));
    QVERIFY(QFileInfo(pdf + QStringLiteral(".pdf")).isFile());

    const QString info = runTool("pdfinfo", {pdf + QStringLiteral(".pdf")});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    const int pageCount = pages.captured(1).toInt();
    QCOMPARE(pageCount > 1, morePages);
    QVERIFY2(info.contains(QStringLiteral("A4")), qPrintable(info));

    // Every line of the listing, in order, its columns apart as the layout
    // shows them; the empty lines are the layout's too.
    const QString text = runTool("pdftotext", {QStringLiteral("-layout"), pdf + QStringLiteral(".pdf"), QStringLiteral("-")});
    QVERIFY(!text.isEmpty());
    const QStringList shown = text.split(QLatin1Char('\n'));
    qsizetype at = 0;
    for (const QString &line : listing) {
        if (line.isEmpty())
            continue;
        const QString want = simplified(line);
        while (at < shown.size() && simplified(shown[at]) != want)
            ++at;
        QVERIFY2(at < shown.size(), qPrintable(QStringLiteral("missing or out of order: ") + line));
        ++at;
    }
    // Each page is headed with the file's name (or 無題) and the date, and
    // numbered.
    const QStringList pageTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pageTexts.size(), pageCount);
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy年M月d日"));
    for (int p = 0; p < pageCount; ++p) {
        const QString first = pageTexts[p].trimmed().section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(first.startsWith(savedAs.isEmpty() ? QStringLiteral("無題") : savedAs) && first.endsWith(date),
                 qPrintable(first));
        const QRegularExpression number(QStringLiteral("\\b%1\\s*/\\s*%2\\s*$").arg(p + 1).arg(pageCount));
        QVERIFY2(pageTexts[p].trimmed().contains(number), qPrintable(pageTexts[p]));
    }

    // The Japanese text is text in the program's font, embedded and mapped to
    // Unicode (pdffonts: emb yes, uni yes), so it can be searched and copied;
    // only the glyphs used are embedded (the font's file is over 6 MB).
    const QString fonts = runTool("pdffonts", {pdf + QStringLiteral(".pdf")});
    const QRegularExpression embeddedIpa(QStringLiteral("^IPA\\S*Gothic\\s.*\\byes\\s+(yes|no)\\s+yes\\b"),
                                         QRegularExpression::MultilineOption);
    QVERIFY2(fonts.contains(embeddedIpa), qPrintable(fonts));
    QVERIFY(QFileInfo(pdf + QStringLiteral(".pdf")).size() < 1024 * 1024);

    // The pictures are painted for the page, not copied from the screen: each
    // is embedded at 300 pixels per inch or more, and without JPEG's blur.
    const QStringList images = runTool("pdfimages", {QStringLiteral("-list"), pdf + QStringLiteral(".pdf")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                   .mid(2);
    QVERIFY(images.size() > 10);
    for (const QString &row : images) {
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        const QStringList cells = row.simplified().split(QLatin1Char(' '));
        QVERIFY2(cells.size() >= 14 && cells[12].toInt() >= 300 && cells[8] != QLatin1String("jpeg"), qPrintable(row));
    }
}

void tst_PrintCommands::pngShowsPictures()
{
    testkit::showMenu(mWin->document(), exampleMenu());
    const QString png = path(QStringLiteral("menu.png"));
    QVERIFY(mWin->printCommands()->saveImageFile(png));

    QImage image;
    QVERIFY(image.load(png, "PNG"));
    const qreal ratio = 2 * mWin->devicePixelRatioF();
    const MenuSheet sheet(*mWin->listGrid(), mWin->menu());
    QCOMPARE(image.size(), (QSizeF(sheet.size()) * ratio).toSize());

    // The first step's action cell shows the forward icon, sharp at twice the
    // scale; the next empty cell shows no such thing.
    const QRect first = sheet.cellRect(0, Lane::Action, 0);
    QCOMPARE(first.size(), QSize(57, 56));
    // Pixel for pixel the forward icon as painted at that ratio, not the
    // screen's picture enlarged.
    const QPixmap forward = Pictures::paletteIcon(1, ratio);
    const double sharp = matchingShare(image, first, forward, ratio);
    const double enlarged = matchingShare(image, first, Pictures::paletteIcon(1), ratio);
    QVERIFY2(sharp > 0.98 && enlarged < sharp - 0.05,
             qPrintable(QStringLiteral("%1 against %2 for the enlarged picture").arg(sharp).arg(enlarged)));
    const QRect empty = sheet.cellRect(0, Lane::Action, 4);
    QVERIFY(!empty.isEmpty());
    QVERIFY(matchingShare(image, empty, forward, ratio) < 0.5);
    // The sub-list's first condition cell shows time preset 3, its value
    // label "0.5" over the picture's corner.
    const QRect sub = sheet.cellRect(1, Lane::Condition, 0);
    const double subShare = matchingShare(image, sub, Pictures::paletteIcon(7, ratio), ratio);
    QVERIFY2(subShare > 0.95, qPrintable(QString::number(subShare)));
    // The repeat cell shows the menu's count, 003, as the grid does.
    const QRect repeat = sheet.cellRect(0, Lane::Repeat, 3);
    const double countShare = matchingShare(image, repeat, Pictures::smallRepeat(3, ratio), ratio);
    const double startShare = matchingShare(image, repeat, Pictures::smallRepeat(5, ratio), ratio);
    QVERIFY2(countShare > 0.98 && startShare < countShare - 0.015,
             qPrintable(QStringLiteral("%1 against %2 for 005").arg(countShare).arg(startShare)));
}

void tst_PrintCommands::exportThroughDialogs_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("answer");   // to the overwrite question; empty: no old file
    for (const auto &[command, dialog, suffix] :
         {std::tuple{"ExportPdf1", "ExportPdfDialog1", "pdf"}, std::tuple{"SaveImage1", "SaveImageDialog1", "png"}}) {
        QTest::addRow("%s new file", command) << command << dialog << suffix << QString();
        QTest::addRow("%s over old, yes", command) << command << dialog << suffix << "yes";
        QTest::addRow("%s over old, no", command) << command << dialog << suffix << "no";
    }
}

void tst_PrintCommands::exportThroughDialogs()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(QString, suffix);
    QFETCH(QString, answer);
    testkit::showMenu(mWin->document(), exampleMenu());
    const QString file = path(QStringLiteral("sheet.") + suffix);
    const QByteArray old("old contents");
    if (!answer.isEmpty())
        writeFile(file, old);

    ModalScript script;
    QString name, filter;
    script.then<QFileDialog>([&](QFileDialog *d) {
        name = d->objectName();
        filter = d->nameFilters().join(QLatin1Char(';'));
        typeName(d, path(QStringLiteral("sheet")));   // a bare name
    });
    QString question;
    if (!answer.isEmpty()) {
        script.then<OverwriteQuestion>([&](OverwriteQuestion *d) {
            question = d->message()->text();
            QTest::mouseClick(answer == QLatin1String("yes") ? d->yesButton() : d->noButton(), Qt::LeftButton);
        });
    }
    action(qPrintable(command))->trigger();
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));

    QCOMPARE(name, dialog);
    QVERIFY2(filter.contains(QStringLiteral("*.") + suffix), qPrintable(filter));
    if (!answer.isEmpty())
        QCOMPARE(question, QStringLiteral("sheet.%1は既に存在します。上書きしますか？").arg(suffix));
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.") + suffix});
    const QByteArray now = readFile(file);
    if (answer == QLatin1String("no")) {
        QCOMPARE(now, old);
    } else {
        const QByteArray magic = suffix == QLatin1String("pdf") ? QByteArray("%PDF-") : QByteArray("\x89PNG");
        QVERIFY(now.startsWith(magic));
    }
}

void tst_PrintCommands::failuresLeaveNoFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target");   // relative to the test's folder, or absolute
    QTest::addColumn<QString>("reason");
    for (const char *command : {"pdf", "png"}) {
        const QString ext = QString::fromLatin1(command);
        // Tests may run as root, whom permissions do not stop: a folder that
        // is a regular file stops everyone.
        QTest::addRow("%s under a regular file", command)
            << ext << QStringLiteral("file.txt/out.") + ext << QStringLiteral("ファイルまたはフォルダーが見つかりません。");
        QTest::addRow("%s target is a folder", command) << ext << QStringLiteral("box.") + ext << QStringLiteral("フォルダーです。");
        QTest::addRow("%s target is a named pipe", command) << ext << QStringLiteral("pipe.") + ext
                                                            << QStringLiteral("名前付きパイプ");
        QTest::addRow("%s in /proc", command) << ext << QStringLiteral("/proc/robomichi-out.") + ext << QString();
    }
}

void tst_PrintCommands::failuresLeaveNoFile()
{
    QFETCH(QString, command);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    writeFile(path(QStringLiteral("file.txt")), "a regular file");
    const QString file = QDir::isAbsolutePath(target) ? target : path(target);
    if (target.startsWith(QLatin1String("box.")))
        QVERIFY(QDir().mkdir(file));
    if (target.startsWith(QLatin1String("pipe.")))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    const QStringList before = QDir(mDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    testkit::showMenu(mWin->document(), exampleMenu());

    ModalScript script;
    QString title, text;
    script.then<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    const bool written = command == QLatin1String("pdf") ? mWin->printCommands()->exportPdfFile(file)
                                                         : mWin->printCommands()->saveImageFile(file);
    QVERIFY(!written);
    QVERIFY(script.done());
    QCOMPARE(title, QStringLiteral("错误"));
    QVERIFY2(text.contains(QDir::toNativeSeparators(file)), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // Nothing new, nothing half-written, the folder and the pipe as they were.
    QCOMPARE(QDir(mDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    if (target.startsWith(QLatin1String("/proc")))
        QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(QFileInfo(file).isDir(), target.startsWith(QLatin1String("box.")));
    QCOMPARE(readFile(path(QStringLiteral("file.txt"))), QByteArray("a regular file"));
}

void tst_PrintCommands::fileSizeLimitKeepsOldPdf()
{
    const QString file = path(QStringLiteral("limited.pdf"));
    const QByteArray old("%PDF-1.4 an older sheet");
    writeFile(file, old);
    testkit::showMenu(mWin->document(), fullMenu());

    // A file size limit lets the first bytes reach the disk and fails the rest,
    // as a full disk does. It is held in this process for the export alone,
    // under the program's own start-up set-up (initTestCase), so a write past
    // it must come back as an error box instead of SIGXFSZ.
    ModalScript script;
    QString shown;
    script.then<QMessageBox>([&](QMessageBox *box) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    bool written = true;
    {
        const FileSizeLimit held(1000);
        QVERIFY(held.isHeld());
        written = mWin->printCommands()->exportPdfFile(file);
    }
    QVERIFY(!written);

    QVERIFY2(shown.contains(QDir::toNativeSeparators(file)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("ファイルが大きすぎます")), qPrintable(shown));
    QCOMPARE(readFile(file), old);
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files), QStringList{QStringLiteral("limited.pdf")});
}

void tst_PrintCommands::printDialogCancelled()
{
    testkit::showMenu(mWin->document(), exampleMenu());
    ModalScript script;
    QString name;
    script.then<QPrintDialog>([&](QPrintDialog *d) {
        name = d->objectName();
        d->reject();
    });
    QTest::keyClick(mWin.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));
    QCOMPARE(name, QStringLiteral("PrintDialog1"));
    QVERIFY(!mWin->findChild<QPrintDialog *>());
    QVERIFY(QDir(mDir->path()).entryList(QDir::Files).isEmpty());
}

void tst_PrintCommands::printToFile_data()
{
    QTest::addColumn<QString>("target");   // relative to the test's folder, or absolute
    QTest::addColumn<bool>("printed");
    QTest::addRow("a new file") << "printed.pdf" << true;
    // The print dialog takes a file in a folder that exists; printing then
    // cannot create it there.
    QTest::addRow("a file /proc refuses") << "/proc/robomichi-printed.pdf" << false;
}

// Print through the print dialog, to a PDF file as the dialog offers it.
void tst_PrintCommands::printToFile()
{
    QFETCH(QString, target);
    QFETCH(bool, printed);
    const QString file = QDir::isAbsolutePath(target) ? target : path(target);
    testkit::showMenu(mWin->document(), fullMenu());

    ModalScript script;
    script.then<QPrintDialog>([&](QPrintDialog *d) {
        auto *printers = d->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *name = d->findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY(printers && name);
        for (int i = 0; i < printers->count(); ++i) {
            if (printers->itemText(i).contains(QStringLiteral("PDF")))
                printers->setCurrentIndex(i);
        }
        name->setText(file);
        d->accept();
    });
    QString text;
    if (!printed) {
        script.then<QMessageBox>([&](QMessageBox *box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("错误"));
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    }
    action("Print1")->trigger();
    QVERIFY(script.done());
    QVERIFY2(script.unexpected.isEmpty(), qPrintable(script.unexpected.join(QLatin1Char(','))));

    if (printed) {
        const QString info = runTool("pdfinfo", {file});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+[2-9]"))), qPrintable(info));
    } else {
        QVERIFY2(text.contains(file), qPrintable(text));
        QVERIFY(!QFileInfo::exists(file));
    }
}

// A printer asked for a range of pages gets those pages alone.
void tst_PrintCommands::printedPageRange()
{
    testkit::showMenu(mWin->document(), fullMenu());
    const MenuPages pages = mWin->printCommands()->menuPages();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString pdf = path(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(pdf);
    const int count = pages.pageCount(printer);
    QVERIFY(count > 1);
    QVERIFY(pages.print(printer, count, count));
    const QString info = runTool("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString text = runTool("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b%1\\s*/\\s*%1\\b").arg(count))), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("動作終了!")));
}

void tst_PrintCommands::exportKeepsOtherNames_data()
{
    QTest::addColumn<QString>("command");
    QTest::addRow("pdf") << "pdf";
    QTest::addRow("png") << "png";
}

// An export replaces a file as a menu save does: a file with a second name
// (a worksheet folder's copy) stays one file, with the new contents under
// both names.
void tst_PrintCommands::exportKeepsOtherNames()
{
    QFETCH(QString, command);
    const QString file = path(QStringLiteral("sheet.") + command);
    const QString other = path(QStringLiteral("copy.") + command);
    writeFile(file, "old");
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
    testkit::showMenu(mWin->document(), exampleMenu());

    const bool written = command == QLatin1String("pdf") ? mWin->printCommands()->exportPdfFile(file)
                                                         : mWin->printCommands()->saveImageFile(file);
    QVERIFY(written);
    const QByteArray now = readFile(file);
    QVERIFY(now.startsWith(command == QLatin1String("pdf") ? QByteArray("%PDF-") : QByteArray("\x89PNG")));
    QCOMPARE(readFile(other), now);
}

QTEST_MAIN(tst_PrintCommands)
#include "tst_printcommands.moc"
