// The Debian package as scripts/package makes it: CPack packs this build into
// a temporary folder, and the package's fields, its files, the programs in it
// and lintian's verdict are checked with Debian's own tools.

#include "programinfo.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The exit code starts at -1, so a run that never finished cannot pass for a success.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    // waitForFinished also returns false when the program could not be started. The limit is five
    // minutes, enough for packing and lintian; past it the result keeps -1 and empty texts, and
    // the QProcess destructor ends the child.
    if (!p.waitForFinished(300000))
        return r;
    // After a crash exitCode() has no useful value, so a crash is reported as -1 too.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Taken from the program's own header, so the package is compared with the code it was built from.
const QString kVersion = QString::fromLatin1(robomichi::kProgramVersion);
const QString kId = QString::fromLatin1(robomichi::kDesktopId);

} // namespace

class tst_Package : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots and skips them if it fails. They all rely on it:
    // it sets mDeb and mFiles and unpacks the package into mRoot.
    void initTestCase();
    void fields_data();
    void fields();
    void files_data();
    void files();
    void onlyUnderUsr();
    void programsTellTheVersion_data();
    void programsTellTheVersion();
    void metainfoRelease();
    void cliManualPageMatchesItsHelp();
    void lintianFindsNoError();

private:
    QString field(const QString &name);

    // Both folders are removed with the test object, so the package and the unpacked tree last as
    // long as the tests. mDeb is a path inside mOut.
    QTemporaryDir mOut;
    QTemporaryDir mRoot;
    QString mDeb;
    QStringList mFiles;
};

void tst_Package::initTestCase()
{
    // dpkg-shlibdeps is not called here directly; it works out the library dependencies that
    // fields_data expects.
    for (const char *tool : {"dpkg-deb", "dpkg-shlibdeps", "lintian"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing (scripts/setup installs it)").arg(tool)));
    }
    QVERIFY(mOut.isValid() && mRoot.isValid());
    const Run pack = run(QStringLiteral(ROBOMICHI_CPACK),
                         {"--config", ROBOMICHI_BINARY_DIR "/CPackConfig.cmake", "-B", mOut.path()});
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.out + pack.err));
    const QString arch = run(QStringLiteral("dpkg"), {"--print-architecture"}).out.trimmed();
    // The name is built from the version and dpkg's architecture, so a package made under another
    // name fails here, with the folder's content as the message.
    mDeb = mOut.filePath(QStringLiteral("robomichi_%1_%2.deb").arg(kVersion, arch));
    QVERIFY2(QFile::exists(mDeb), qPrintable(QDir(mOut.path()).entryList().join(u' ')));

    const Run list = run(QStringLiteral("dpkg-deb"), {"--contents", mDeb});
    QCOMPARE(list.exitCode, 0);
    // A line of the listing starts with permissions, owner, size, date and time, which are
    // sections 0 to 4. Everything from section 5 on is the path, so spaces in it survive, and a
    // symbolic link loses its " -> target" part.
    for (const QString &line : list.out.split(u'\n', Qt::SkipEmptyParts))
        mFiles << line.section(QRegularExpression(QStringLiteral("\\s+")), 5).section(QStringLiteral(" -> "), 0, 0);
    QCOMPARE(run(QStringLiteral("dpkg-deb"), {"--extract", mDeb, mRoot.path()}).exitCode, 0);
}

QString tst_Package::field(const QString &name)
{
    // The exit code is not looked at: a failed run gives an empty string, which matches none of
    // the patterns in fields_data.
    return run(QStringLiteral("dpkg-deb"), {"--field", mDeb, name}).out.trimmed();
}

void tst_Package::fields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addRow("Package") << "Package" << "^robomichi$";
    // Escaped, since a bare dot in the version would match any character: 1.0 would also accept
    // 1x0.
    QTest::addRow("Version") << "Version" << QStringLiteral("^%1$").arg(QRegularExpression::escape(kVersion));
    QTest::addRow("Section") << "Section" << "^education$";
    QTest::addRow("Maintainer") << "Maintainer" << "^.+ <[^@ ]+@[^@ ]+>$";
    // Computed from the programs: Qt's libraries and the C library.
    QTest::addRow("Depends: Qt Widgets") << "Depends" << "libqt6widgets6 \\(>= 6";
    QTest::addRow("Depends: Qt Print Support") << "Depends" << "libqt6printsupport6";
    QTest::addRow("Depends: libc") << "Depends" << "libc6 \\(>= ";
    // A Japanese font, which a system installed without recommendations
    // would otherwise lack.
    QTest::addRow("Depends: a Japanese font") << "Depends" << "(^|, )fonts-ipafont-gothic \\| fonts-noto-cjk(,|$)";
    QTest::addRow("Recommends") << "Recommends" << "^qt6-translations-l10n, qt6-wayland$";
    // A summary, then a long description of paragraphs.
    QTest::addRow("Description") << "Description"
                                 << "^editor and optical loader for a small line-tracing robot\\n ロボミチ is .*\\n \\.\\n ";
}

void tst_Package::fields()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    const QString value = field(name);
    // The dot has to match line breaks too, because the Description pattern runs over several
    // lines. In that field a line with a lone dot stands for an empty one, so the pattern asks for
    // at least two paragraphs.
    QVERIFY2(QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(value).hasMatch(),
             qPrintable(name + QStringLiteral(": ") + value));
}

void tst_Package::files_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << QStringLiteral("./usr/bin/robomichi");
    QTest::newRow("companion") << QStringLiteral("./usr/bin/robomichi-cli");
    QTest::newRow("desktop entry") << QStringLiteral("./usr/share/applications/%1.desktop").arg(kId);
    QTest::newRow("mime type") << QStringLiteral("./usr/share/mime/packages/%1.xml").arg(kId);
    QTest::newRow("metainfo") << QStringLiteral("./usr/share/metainfo/%1.metainfo.xml").arg(kId);
    QTest::newRow("icon") << QStringLiteral("./usr/share/icons/hicolor/48x48/apps/robomichi.png");
    QTest::newRow("scalable icon size") << QStringLiteral("./usr/share/icons/hicolor/256x256/apps/robomichi.png");
    QTest::newRow("copyright") << QStringLiteral("./usr/share/doc/robomichi/copyright");
    QTest::newRow("changelog") << QStringLiteral("./usr/share/doc/robomichi/changelog.gz");
    QTest::newRow("manual page") << QStringLiteral("./usr/share/man/man1/robomichi.1.gz");
    QTest::newRow("companion's manual page") << QStringLiteral("./usr/share/man/man1/robomichi-cli.1.gz");
}

void tst_Package::files()
{
    QFETCH(QString, path);
    // Paths are compared whole, with the leading "./" that the listing gives them.
    QVERIFY2(mFiles.contains(path), qPrintable(mFiles.join(u'\n')));
}

// Everything a package installs lies under /usr; nothing in /usr/local, /etc
// or the build's own folders.
void tst_Package::onlyUnderUsr()
{
    // The listing also names the parent folders, so "./" and "./usr/" themselves have to be
    // allowed.
    for (const QString &f : std::as_const(mFiles))
        QVERIFY2(f == QLatin1String("./") || f == QLatin1String("./usr/") || f.startsWith(QLatin1String("./usr/share/"))
                     || f.startsWith(QLatin1String("./usr/bin/")),
                 qPrintable(f));
    // The loop already refuses ./usr/local/; this also catches a folder named local deeper down,
    // such as under ./usr/share/.
    QVERIFY(!mFiles.filter(QStringLiteral("/local/")).size());
}

void tst_Package::programsTellTheVersion_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("robomichi") << QStringLiteral("robomichi");
    QTest::newRow("robomichi-cli") << QStringLiteral("robomichi-cli");
}

void tst_Package::programsTellTheVersion()
{
    QFETCH(QString, program);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these the programs find no display and no chosen platform plugin, so --version has
    // to be answered before a window system is needed. A setting in the tester's own environment
    // cannot hide a failure.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    const Run r = run(mRoot.filePath(QStringLiteral("usr/bin/") + program), {"--version"}, env);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QStringLiteral("%1 %2\n").arg(program, kVersion));
}

void tst_Package::metainfoRelease()
{
    QFile f(mRoot.filePath(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(kId)));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QVERIFY(doc.setContent(&f));
    // Takes the first release entry, so the current version has to stand at the top. A missing
    // element gives a null one with empty attributes, and the comparison then fails without a
    // crash.
    const QDomElement release =
        doc.documentElement().firstChildElement(QStringLiteral("releases")).firstChildElement(QStringLiteral("release"));
    QCOMPARE(release.attribute(QStringLiteral("version")), kVersion);
    QVERIFY(QDate::fromString(release.attribute(QStringLiteral("date")), Qt::ISODate).isValid());
}

// Lintian judges the package as Debian's archive would. The warnings it may
// still give are listed, with their reasons, in the README.
// Every command and every exit status the CLI's help names has its place in
// the manual page.
void tst_Package::cliManualPageMatchesItsHelp()
{
    const Run help = run(mRoot.filePath(QStringLiteral("usr/bin/robomichi-cli")), {"--help"});
    QCOMPARE(help.exitCode, 0);
    const Run page = run(QStringLiteral("gzip"), {"-dc", mRoot.filePath(QStringLiteral("usr/share/man/man1/robomichi-cli.1.gz"))});
    QCOMPARE(page.exitCode, 0);
    QStringList commands;
    // Matches help lines of two spaces, a lower-case command and FILE.dat. The multiline option
    // lets ^ match at each line and not just at the start of the text.
    const QRegularExpression command(QStringLiteral("^  ([a-z]+) FILE\\.dat"), QRegularExpression::MultilineOption);
    for (auto m = command.globalMatch(help.out); m.hasNext();)
        commands << m.next().captured(1);
    // If the help's layout changed and the pattern found nothing, the loop below would pass
    // without checking anything.
    QVERIFY2(commands.contains(QLatin1String("run")), qPrintable(help.out));
    // The space after the name keeps a command from being found as the beginning of a longer one.
    for (const QString &c : std::as_const(commands))
        QVERIFY2(page.out.contains(QStringLiteral(".BI %1 ").arg(c)), qPrintable(c));
    // simplified() turns line breaks and indents into single spaces, so an entry is found wherever
    // the text was wrapped.
    const QString statuses = help.out.section(QStringLiteral("Exit status:"), 1).simplified();
    // Cuts the page from this heading to the next .SH, so a digit in another section cannot count.
    const QString section = page.out.section(QStringLiteral(".SH EXIT STATUS"), 1).section(QStringLiteral(".SH"), 0, 0).simplified();
    // A status is one digit at the start or after "; ", followed by a space: "0 done; 1 failed"
    // gives 0 and 1.
    const QRegularExpression status(QStringLiteral("(?:^|; )(\\d) "));
    int count = 0;
    for (auto m = status.globalMatch(statuses); m.hasNext(); ++count) {
        const QString n = m.next().captured(1);
        QVERIFY2(section.contains(QRegularExpression(QStringLiteral("(^|; )%1 ").arg(n))), qPrintable(n + QStringLiteral(": ") + section));
    }
    // Guards against a help text in which the pattern finds few statuses or none.
    QVERIFY2(count >= 6, qPrintable(statuses));
}

void tst_Package::lintianFindsNoError()
{
    // A limit of 0 makes lintian print every occurrence of a tag. Warnings do not change the exit
    // status here, but they do appear in the log line below.
    const Run r = run(QStringLiteral("lintian"), {"--fail-on", "error", "--tag-display-limit", "0", mDeb});
    qInfo().noquote() << "lintian:" << (r.out.isEmpty() ? QStringLiteral("no findings") : r.out);
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
    QVERIFY2(!r.out.contains(QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption)),
             qPrintable(r.out));
}

// Runs with a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(tst_Package)
#include "tst_package.moc"
