// What `cmake --install` puts on a desktop: the programs, the desktop entry
// that opens menu files, the MIME type that names them and the AppStream
// metadata, installed into a fresh prefix and checked with the desktop's own
// tools (desktop-file-validate, appstreamcli, update-mime-database) and with
// Qt's MIME database reading the installed type.

#include "menufile.h"
#include "programinfo.h"
#include "testfiles.h"

#include <QDomDocument>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace robomichi;

namespace {

// The one id behind the installed desktop entry, MIME package and metainfo file names, and also
// the text expected in the metainfo itself.
const QString kId = QString::fromLatin1(kDesktopId);
const QString kMimeType = QStringLiteral("application/x-robomichi-menu");

// The exit code stays -1 unless the program ended normally, so comparing it with 0 also catches a
// failed start, a timeout and a crash.
struct Run {
    int exitCode = -1;
    QString output;
};

// Runs a program to its end and merges its error output into the normal output, so a failed check
// can print what the tool complained about.
Run run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Run r;
    // False both when the program could not be started and when two minutes pass. A process still
    // running is killed as p goes out of scope.
    if (!p.waitForFinished(120000))
        return r;
    // After a crash the process's exit code means nothing, so it is replaced by -1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromUtf8(p.readAll());
    return r;
}

// A file that cannot be opened gives an empty document. Elements looked up in it are null and have
// empty text, so the callers' comparisons fail rather than crash.
QDomDocument readXml(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QDomDocument doc;
    doc.setContent(&f);
    return doc;
}

} // namespace

class tst_Install : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void desktopEntry();
    void appStreamMetadata();
    void mimeTypeFile();
    void mimeTypeDetected_data();
    void mimeTypeDetected();

private:
    QString share(const QString &path) const { return mPrefix.filePath(QStringLiteral("share/") + path); }
    void requireTool(const QString &tool);

    // The installed tree, shared by all tests and filled once in initTestCase(). Sample files go
    // into mFiles instead, so they never mix with what was installed.
    QTemporaryDir mPrefix;
    QTemporaryDir mFiles;
};

// A missing tool is a failure, not a skip. QFAIL leaves just this helper: the calling test goes
// on, and its own check of the tool's exit code fails too, since run() then gives -1.
void tst_Install::requireTool(const QString &tool)
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        QFAIL(qPrintable(tool + QStringLiteral(" is missing (scripts/setup installs it)")));
}

void tst_Install::initTestCase()
{
    QVERIFY(mPrefix.isValid());
    QVERIFY(mFiles.isValid());
    // Installs from the build folder, with --prefix replacing the configured prefix. If this
    // fails, Qt Test runs none of the test functions, as they all read the installed tree.
    const Run install = run(QStringLiteral(ROBOMICHI_CMAKE),
                            {"--install", ROBOMICHI_BINARY_DIR, "--prefix", mPrefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

// Paths are relative to the prefix. A file newly installed by the build needs a row here to be
// checked.
void tst_Install::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << QStringLiteral("bin/robomichi");
    QTest::newRow("companion") << QStringLiteral("bin/robomichi-cli");
    QTest::newRow("desktop entry") << QStringLiteral("share/applications/%1.desktop").arg(kId);
    QTest::newRow("mime type") << QStringLiteral("share/mime/packages/%1.xml").arg(kId);
    QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId);
    QTest::newRow("icon") << QStringLiteral("share/icons/hicolor/48x48/apps/robomichi.png");
    QTest::newRow("licence") << QStringLiteral("share/doc/robomichi/copyright");
    QTest::newRow("manual page") << QStringLiteral("share/man/man1/robomichi.1.gz");
}

void tst_Install::installedFiles()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo(mPrefix.filePath(path)).isFile(), qPrintable(path));
}

void tst_Install::desktopEntry()
{
    requireTool(QStringLiteral("desktop-file-validate"));
    const QString entry = share(QStringLiteral("applications/%1.desktop").arg(kId));
    const Run validate = run(QStringLiteral("desktop-file-validate"), {entry});
    // The validator can print warnings and still exit with 0, so its output must be empty as well.
    QVERIFY2(validate.exitCode == 0 && validate.output.isEmpty(), qPrintable(validate.output));

    QFile f(entry);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Whole lines are compared, so an extra argument after %f or a second type in the MimeType
    // list would fail the test.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The file manager hands the program one file name, which it opens.
    QVERIFY(lines.contains(QStringLiteral("Exec=robomichi %f")));
    QVERIFY(lines.contains(QStringLiteral("MimeType=%1;").arg(kMimeType)));
}

void tst_Install::appStreamMetadata()
{
    requireTool(QStringLiteral("appstreamcli"));
    const QString path = share(QStringLiteral("metainfo/%1.metainfo.xml").arg(kId));
    // Without --no-net the result would depend on whether the web addresses in the metadata can be
    // reached.
    const Run validate = run(QStringLiteral("appstreamcli"), {"validate", "--no-net", path});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.output));

    const QDomElement component = readXml(path).documentElement();
    QCOMPARE(component.firstChildElement(QStringLiteral("id")).text(), kId);
    // Must name the desktop file checked in desktopEntry(), as software centres start the program
    // through it.
    QCOMPARE(component.firstChildElement(QStringLiteral("launchable")).text(), kId + QStringLiteral(".desktop"));
    // firstChildElement() sees the first match alone, so robomichi has to come before any other
    // binary listed.
    const QDomElement provides = component.firstChildElement(QStringLiteral("provides"));
    QCOMPARE(provides.firstChildElement(QStringLiteral("binary")).text(), QStringLiteral("robomichi"));
    QCOMPARE(provides.firstChildElement(QStringLiteral("mediatype")).text(), kMimeType);
    // Presence is enough: an element without content passes.
    QVERIFY(!component.firstChildElement(QStringLiteral("content_rating")).isNull());

    // The licences named match the licence installed with the program (as
    // Debian's machine-readable copyright file, MIT being "Expat" there).
    QCOMPARE(component.firstChildElement(QStringLiteral("project_license")).text(), QStringLiteral("MIT"));
    QCOMPARE(component.firstChildElement(QStringLiteral("metadata_license")).text(), QStringLiteral("MIT"));
    QFile licence(mPrefix.filePath(QStringLiteral("share/doc/robomichi/copyright")));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(licence.readAll());
    QVERIFY(text.contains(QStringLiteral("\nLicense: Expat\n MIT License\n .\n Copyright (c) 2026 the ロボミチ developers\n")));
    QVERIFY(text.contains(QStringLiteral(" Permission is hereby granted, free of charge")));
}

// The type is known by the file's first bytes, the menu file's signature, with
// a priority above the usual 50, and by nothing else: a name pattern "*.dat"
// of any weight would be taken for every file of that name.
void tst_Install::mimeTypeFile()
{
    const QDomElement type = readXml(share(QStringLiteral("mime/packages/%1.xml").arg(kId)))
                                 .documentElement()
                                 .firstChildElement(QStringLiteral("mime-type"));
    QCOMPARE(type.attribute(QStringLiteral("type")), kMimeType);
    QCOMPARE(type.firstChildElement(QStringLiteral("comment")).text(), QStringLiteral("ロボミチ menu"));

    const QDomElement magic = type.firstChildElement(QStringLiteral("magic"));
    QVERIFY(magic.attribute(QStringLiteral("priority")).toInt() >= 80);
    const QDomElement match = magic.firstChildElement(QStringLiteral("match"));
    QCOMPARE(match.attribute(QStringLiteral("type")), QStringLiteral("string"));
    QCOMPARE(match.attribute(QStringLiteral("offset")), QStringLiteral("0"));
    QCOMPARE(match.attribute(QStringLiteral("value")), QString::fromLatin1(kMenuSignature));
    QVERIFY(match.nextSiblingElement().isNull());

    QVERIFY(type.firstChildElement(QStringLiteral("glob")).isNull());
}

// The installed type as a desktop sees it, after the MIME database of the
// prefix is refreshed the way the README tells.
void tst_Install::mimeTypeDetected_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("menu");

    const QByteArray menu = testkit::menuFileBytes(MenuSnapshot{});
    QTest::newRow("a saved menu") << QStringLiteral("menu.dat") << menu << true;
    // Without the name, the signature tells.
    QTest::newRow("a menu without extension") << QStringLiteral("menu") << menu << true;
    QTest::newRow("the signature alone") << QStringLiteral("signed") << QByteArray(kMenuSignature) << true;
    QTest::newRow("text without extension") << QStringLiteral("notes") << QByteArray("Marlinox 1.0 notes\n")
                                            << false;
    // Other programs' .dat files are theirs: the name alone does not make a menu.
    QByteArray random(739, Qt::Uninitialized);
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    QTest::newRow("739 other bytes named .dat") << QStringLiteral("other.dat") << random << false;
    QTest::newRow("a game's save.dat") << QStringLiteral("save.dat") << QByteArray("SAVEGAME level=3\n") << false;
}

void tst_Install::mimeTypeDetected()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, menu);
    requireTool(QStringLiteral("update-mime-database"));

    // One database for the whole test program: Qt reads the folders once.
    static const bool refreshed = [this] {
        const Run update = run(QStringLiteral("update-mime-database"), {share(QStringLiteral("mime"))});
        if (update.exitCode != 0) {
            qWarning("%s", qPrintable(update.output));
            return false;
        }
        // Nothing creates this folder, so MIME types installed for the user running the tests
        // cannot change the result. Both variables must be set before the first lookup below.
        qputenv("XDG_DATA_HOME", mFiles.filePath(QStringLiteral("no-home")).toUtf8());
        // The prefix comes first, and /usr/share supplies the ordinary types, such as plain text.
        qputenv("XDG_DATA_DIRS", (mPrefix.filePath(QStringLiteral("share")) + QStringLiteral(":/usr/share")).toUtf8());
        return true;
    }();
    QVERIFY(refreshed);

    const QString path = mFiles.filePath(name);
    testkit::writeFile(path, content);
    // The default lookup weighs both name and content, so the file must exist on disk with its
    // bytes.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    // For the row that is no menu, any other type will do.
    QCOMPARE(type.name() == kMimeType, menu);
    if (menu)
        QCOMPARE(type.comment(), QStringLiteral("ロボミチ menu"));
}

QTEST_GUILESS_MAIN(tst_Install)
#include "tst_install.moc"
