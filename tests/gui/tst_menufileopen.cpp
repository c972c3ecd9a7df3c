// Which files Open and robomichi-cli read, and the names they use: only a
// regular file is opened, every other kind is refused without waiting, and a
// read error is told apart from a file that is not a menu file.

#include "menufile.h"
#include "menufileopen.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace robomichi;
using namespace testkit;

// Checks how files are opened and named against real entries on disk, with a new temporary folder
// for each data row. For every row, whatIsRead() creates a menu file, a folder, a pipe and a
// socket there, then opens the one entry the row names and compares the status, the kind and the
// record. names() compares the path to open and the path to save for the same typed name. The two
// enums are declared as metatypes so that they can travel through the test's data columns.
Q_DECLARE_METATYPE(robomichi::MenuFileOpen::Status)
Q_DECLARE_METATYPE(robomichi::MenuFileOpen::Kind)

namespace {

// A record that a failed read must leave as it is.
MenuSnapshot marked()
{
    MenuSnapshot r{};
    // Non-zero values, so a failed read that cleared the record would show up in the comparison.
    r.presets[0] = 77;
    r.listTab = 2;
    return r;
}

} // namespace

class tst_MenuFileOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void whatIsRead_data();
    void whatIsRead();
    void names_data();
    void names();

private:
    QString path(const QString &name) const { return mDir->filePath(name); }
    std::unique_ptr<QTemporaryDir> mDir;
    int mSocket = -1;
};

void tst_MenuFileOpen::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
}

void tst_MenuFileOpen::cleanup()
{
    // Rows of names() open no socket and leave -1 here. Resetting it afterwards keeps a later
    // cleanup from closing a descriptor number that has since been reused.
    if (mSocket >= 0)
        ::close(mSocket);
    mSocket = -1;
    mDir.reset();
}

void tst_MenuFileOpen::whatIsRead_data()
{
    QTest::addColumn<QString>("name");  // in the temporary folder, or an absolute path
    QTest::addColumn<MenuFileOpen::Status>("status");
    QTest::addColumn<MenuFileOpen::Kind>("kind");
    using S = MenuFileOpen::Status;
    using K = MenuFileOpen::Kind;
    QTest::addRow("menu file") << "m.dat" << S::Ok << K::Regular;
    QTest::addRow("missing") << "nothere.dat" << S::Missing << K::Regular;
    // m.dat is a file, so the system reports "not a directory" here instead of "no such file";
    // both must give Missing.
    QTest::addRow("missing folder on the way") << "m.dat/x.dat" << S::Missing << K::Regular;
    QTest::addRow("folder") << "box.dat" << S::NotRegular << K::Folder;
    QTest::addRow("named pipe") << "pipe.dat" << S::NotRegular << K::Pipe;
    QTest::addRow("socket") << "socket.dat" << S::NotRegular << K::Socket;
    QTest::addRow("device") << "/dev/null" << S::NotRegular << K::Device;
    // A regular file whose first read fails (EIO): not a refusal of its content.
    QTest::addRow("read error") << "/proc/self/mem" << S::CannotRead << K::Regular;
}

void tst_MenuFileOpen::whatIsRead()
{
    QFETCH(QString, name);
    QFETCH(MenuFileOpen::Status, status);
    QFETCH(MenuFileOpen::Kind, kind);

    MenuSnapshot written = marked();
    // Differs from the 77 in marked(), so the Ok row passes only if read() really filled the
    // record.
    written.presets[0] = 5;
    writeFile(path(QStringLiteral("m.dat")), menuFileBytes(written));
    QVERIFY(QDir().mkdir(path(QStringLiteral("box.dat"))));
    // Nothing ever opens the writing end, so a plain blocking open of this pipe for reading would
    // hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.dat"))).constData(), 0600), 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(path(QStringLiteral("socket.dat")));
    // sun_path is a short fixed array; the strict comparison leaves room for the terminating null
    // that qstrcpy() writes.
    QVERIFY(size_t(socketName.size()) < sizeof address.sun_path);
    qstrcpy(address.sun_path, socketName.constData());
    // Kept in the member because a failing check returns from this function at once, and cleanup()
    // still has to close it.
    mSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(mSocket >= 0);
    QCOMPARE(::bind(mSocket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    // QTemporaryDir::filePath() rejects absolute paths, so /dev/null and /proc/self/mem must
    // bypass path().
    MenuFileOpen file(QDir::isAbsolutePath(name) ? name : path(name));
    MenuSnapshot record = marked();
    QCOMPARE(file.read(record), status);
    QCOMPARE(file.kind(), kind);
    if (status == MenuFileOpen::Status::Ok) {
        QCOMPARE(record, written);
        QCOMPARE(file.size(), qint64(kMenuFileSize));
    } else {
        QCOMPARE(record, marked());
    }
    if (status == MenuFileOpen::Status::CannotRead)
        QVERIFY2(file.reason().contains(qt_error_string(EIO)), qPrintable(file.reason()));
}

void tst_MenuFileOpen::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("toOpen");
    QTest::addColumn<QString>("toSave");
    // "plain" exists on disk, so it opens as typed, yet saving still appends .dat.
    QTest::addRow("bare name of a file") << "plain" << "plain" << "plain.dat";
    QTest::addRow("bare name, no such file") << "new" << "new.dat" << "new.dat";
    QTest::addRow("other extension") << "menu.bak" << "menu.bak" << "menu.bak";
    // The dot in "old.v1" must not be taken for an extension of "new".
    QTest::addRow("dot in a folder name only") << "old.v1/new" << "old.v1/new.dat" << "old.v1/new.dat";
}

void tst_MenuFileOpen::names()
{
    QFETCH(QString, typed);
    QFETCH(QString, toOpen);
    QFETCH(QString, toSave);
    writeFile(path(QStringLiteral("plain")), QByteArray("x"));
    QCOMPARE(menuFileNameToOpen(path(typed)), path(toOpen));
    QCOMPARE(menuFileNameToSave(path(typed)), path(toSave));
}

// Needs no display, as only a core application is created.
QTEST_GUILESS_MAIN(tst_MenuFileOpen)
#include "tst_menufileopen.moc"
