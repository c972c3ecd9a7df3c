// The program's start-up as main() makes it: Qt's own Japanese texts in Qt's
// dialogs, and the command line (FILE, --help, --version) of the real program.

#include "displaystartguard.h"
#include "programinfo.h"
#include "programsetup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace robomichi;

class tst_ProgramSetup : public QObject
{
    Q_OBJECT

private slots:
    void qtDialogsSpeakJapanese();
    void informationWithoutDisplay_data();
    void informationWithoutDisplay();
    void missingPieces_data();
    void missingPieces();
    void missingPlatformNamesItsPackage_data();
    void missingPlatformNamesItsPackage();
};

// Qt's file dialog, as "開く" shows it, labels its parts and buttons in
// Japanese once the program has set itself up.
void tst_ProgramSetup::qtDialogsSpeakJapanese()
{
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    setUpProgram(*qApp);

    QFileDialog dialog(nullptr, QStringLiteral("Open Data File"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    auto *fileName = dialog.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(lookIn && fileName && buttons);
    QCOMPARE(fileName->text(), QStringLiteral("ファイル名(&N):"));
    QVERIFY(lookIn->text() != QStringLiteral("Look in:"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("開く(&O)"));
}

void tst_ProgramSetup::informationWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");   // a (virtual) display to run on
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");  // a regular expression for stdout and stderr

    // The version is the project's (CMake's project()).
    const QString version = QStringLiteral("^robomichi %1\\n$").arg(QRegularExpression::escape(QString::fromLatin1(kProgramVersion)));
    QTest::addRow("--version") << QStringList{"--version"} << false << 0 << version;
    QTest::addRow("-v") << QStringList{"-v"} << false << 0 << version;
    QTest::addRow("--help") << QStringList{"--help"} << false << 0 << "robomichi \\[.*\\] \\[FILE\\]";
    QTest::addRow("--help after a file") << QStringList{"menu.dat", "--help"} << false << 0 << "--version";
    // Qt's window-system options stand beside them when a launcher adds them.
    QTest::addRow("-platform xcb --version") << QStringList{"-platform", "xcb", "--version"} << false << 0
                                             << version;
    QTest::addRow("-reverse -h") << QStringList{"-reverse", "-h"} << false << 0 << "--version";
    QTest::addRow("--help -display :5") << QStringList{"--help", "-display", ":5"} << false << 0 << "--version";
    // No display to open, or a platform that does not exist: one Japanese
    // line and exit status 1, no core dump.
    QTest::addRow("no display") << QStringList{} << false << 1 << "^robomichi: ディスプレイがありません[^\\n]*\\n$";
    QTest::addRow("-- -platform x.dat") << QStringList{"--", "-platform", "x.dat"} << true << 1
                                        << "^robomichi: 画面の種類「x\\.dat」がない[^\\n]*\\n$";
    QTest::addRow("two files") << QStringList{"a.dat", "b.dat"} << true << 1 << "一つだけ";
    QTest::addRow("unknown option") << QStringList{"--print"} << true << 1 << "print";
}

// --help and --version answer on a terminal without any display; a wrong
// command line ends the program before any window with exit status 1.
void tst_ProgramSetup::informationWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ROBOMICHI_BINARY_DIR "/src/robomichi"), arguments);
    QVERIFY(program.waitForFinished(60000));
    const QString text = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(text));
    QVERIFY2(QRegularExpression(output).match(text).hasMatch(), qPrintable(text));
}

// What a system may lack, named at the start in one line: a Japanese font
// (here a font configuration with no font at all).
void tst_ProgramSetup::missingPieces_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fonts");
    QTest::addColumn<QString>("output");    // a regular expression for stderr
    QTest::addColumn<bool>("present");
    const QString noFont = QStringLiteral("日本語のフォントが見つからない.*fonts-ipafont-gothic か fonts-noto-cjk");
    // (An unknown option ends the program once it is set up.)
    QTest::addRow("fonts installed") << QStringList{"--print"} << true << noFont << false;
    QTest::addRow("no font") << QStringList{"--print"} << false << "^robomichi: " + noFont + "[^\\n]*\\n" << true;
}

void tst_ProgramSetup::missingPieces()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fonts);
    QFETCH(QString, output);
    QFETCH(bool, present);
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!fonts) {
        const QString conf = dir.filePath(QStringLiteral("fonts.conf"));
        QFile f(conf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><fontconfig><dir>" + dir.filePath(QStringLiteral("none")).toUtf8()
                + "</dir><cachedir>" + dir.filePath(QStringLiteral("cache")).toUtf8() + "</cachedir></fontconfig>\n");
        f.close();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ROBOMICHI_BINARY_DIR "/src/robomichi"), arguments);
    QVERIFY(program.waitForFinished(60000));
    const QString text = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(QRegularExpression(output, QRegularExpression::MultilineOption).match(text).hasMatch() == present,
             qPrintable(text));
}

// Qt's Wayland platforms come in a package of their own: where one is asked
// for and missing, the line names the package (this machine has it, so what
// Qt says is given here).
void tst_ProgramSetup::missingPlatformNamesItsPackage_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("named");
    QTest::addRow("wayland") << "wayland" << true;
    QTest::addRow("wayland-egl") << "wayland-egl" << true;
    QTest::addRow("a name that is no platform") << "x.dat" << false;
}

void tst_ProgramSetup::missingPlatformNamesItsPackage()
{
    QFETCH(QString, platform);
    QFETCH(bool, named);
    const QString said = displayProblem(
        {QStringLiteral("qt.qpa.plugin: Could not find the Qt platform plugin \"%1\" in \"\"").arg(platform)}, platform,
        QString(), QString());
    QVERIFY2(said.startsWith(QStringLiteral("画面の種類「%1」がない").arg(platform)), qPrintable(said));
    QCOMPARE(said.contains(u"パッケージ qt6-wayland を入れてください"_qs), named);
}

QTEST_MAIN(tst_ProgramSetup)
#include "tst_programsetup.moc"
