// Replacing a file's contents: what the file carries survives (owner, group,
// mode, ACL, attributes, other names), the write in place checks before its
// first byte and never cuts the old file, and links in sticky world-writable
// folders are followed only by the kernel's rule.

#include "filereplace.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace robomichi;
using namespace testkit;

namespace {

// Users and groups that exist nowhere else on the machine.
constexpr uid_t kOtherUser = 42421;
constexpr gid_t kOtherGroup = 42422;
constexpr uid_t kNobody = 65534;

QByteArray name(const QString &path) { return QFile::encodeName(path); }

struct stat statOf(const QString &path)
{
    struct stat st{};
    ::lstat(name(path).constData(), &st);
    return st;
}

// An access ACL in the kernel's own form (the value of
// "system.posix_acl_access"): the owner, one more user, the group, the mask
// and the others.
QByteArray accessAclWithUser(uid_t user)
{
    QByteArray acl;
    auto put32 = [&acl](quint32 v) { for (int i = 0; i < 4; ++i) acl.append(char((v >> (8 * i)) & 0xFF)); };
    auto put16 = [&acl](quint16 v) { acl.append(char(v & 0xFF)); acl.append(char(v >> 8)); };
    auto entry = [&](quint16 tag, quint16 perm, quint32 id) { put16(tag); put16(perm); put32(id); };
    put32(2);
    entry(0x01, 6, quint32(-1));   // owner rw
    entry(0x02, 4, user);          // the other user r
    entry(0x04, 4, quint32(-1));   // group r
    entry(0x10, 6, quint32(-1));   // mask rw
    entry(0x20, 0, quint32(-1));   // others -
    return acl;
}

QByteArray attribute(const QString &path, const char *attr)
{
    QByteArray value(256, '\0');
    const ssize_t n = ::getxattr(name(path).constData(), attr, value.data(), size_t(value.size()));
    return n < 0 ? QByteArray() : value.left(n);
}

// Becomes nobody (with the given extra group) in a child process.
bool becomeNobody(gid_t extraGroup)
{
    const gid_t groups[] = {extraGroup};
    return ::setgroups(1, groups) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

} // namespace

class tst_FileReplace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void keepsWhatTheFileCarries_data();
    void keepsWhatTheFileCarries();
    void groupMemberKeepsSharedFile();
    void inPlaceWritesOverTheOldBytes_data();
    void inPlaceWritesOverTheOldBytes();
    void inPlaceChecksBeforeTheFirstByte();
    void linksInStickyFolders_data();
    void linksInStickyFolders();

private:
    QString path(const QString &n) const { return mDir->filePath(n); }
    std::unique_ptr<QTemporaryDir> mDir;
};

void tst_FileReplace::init()
{
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    // Children that run as another user must reach the files.
    QVERIFY(QFile::setPermissions(mDir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                      | QFile::ExeGroup));
}

void tst_FileReplace::keepsWhatTheFileCarries_data()
{
    QTest::addColumn<QString>("what");
    QTest::addRow("another owner and group") << "owner";
    QTest::addRow("user extended attribute") << "xattr";
    QTest::addRow("ACL entry") << "acl";
    QTest::addRow("second hard link") << "link";
}

void tst_FileReplace::keepsWhatTheFileCarries()
{
    QFETCH(QString, what);
    const QString file = path(QStringLiteral("shared.dat"));
    const QString other = path(QStringLiteral("other name.dat"));
    writeFile(file, QByteArray(739, 'o'));
    const QByteArray acl = accessAclWithUser(kOtherUser);
    if (what == QLatin1String("owner")) {
        if (::geteuid() != 0)
            QSKIP("needs root to give a file another owner");
        QCOMPARE(::chown(name(file).constData(), kOtherUser, kOtherGroup), 0);
        QCOMPARE(::chmod(name(file).constData(), 0640), 0);
    } else if (what == QLatin1String("xattr")) {
        if (::setxattr(name(file).constData(), "user.robomichi.class", "3-2", 3, 0) != 0)
            QSKIP("the file system of the temporary folder has no user attributes");
    } else if (what == QLatin1String("acl")) {
        if (::setxattr(name(file).constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) != 0)
            QSKIP("the file system of the temporary folder has no ACLs");
    } else {
        QCOMPARE(::link(name(file).constData(), name(other).constData()), 0);
    }
    const struct stat before = statOf(file);

    FileReplace replace(file);
    QCOMPARE(replace.write(QByteArray(739, 'n')), FileReplace::Status::Ok);

    QCOMPARE(readFile(file), QByteArray(739, 'n'));
    const struct stat after = statOf(file);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(attribute(file, "user.robomichi.class"), what == QLatin1String("xattr") ? QByteArray("3-2") : QByteArray());
    if (what == QLatin1String("acl"))
        QCOMPARE(attribute(file, "system.posix_acl_access"), acl);
    if (what == QLatin1String("link")) {
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_nlink, nlink_t(2));
        QCOMPARE(readFile(other), QByteArray(739, 'n'));
    }
    QCOMPARE(replace.stamp(), FileStamp::ofPath(file));
    // Nothing half-written is left behind.
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files | QDir::Hidden).size(), what == QLatin1String("link") ? 2 : 1);
}

// A file the staff share (root:staff 0660 in a root:staff 0775 folder), saved
// by another member of staff: the temporary file would be the member's, so the
// file is written in place and stays the group's.
void tst_FileReplace::groupMemberKeepsSharedFile()
{
    if (::geteuid() != 0)
        QSKIP("needs root to make a folder and a file of another owner and group");
    const QString folder = path(QStringLiteral("staff"));
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(::chown(name(folder).constData(), 0, kOtherGroup), 0);
    QCOMPARE(::chmod(name(folder).constData(), 0775), 0);
    const QString file = folder + QStringLiteral("/lesson.dat");
    writeFile(file, QByteArray(739, 'o'));
    QCOMPARE(::chown(name(file).constData(), 0, kOtherGroup), 0);
    QCOMPARE(::chmod(name(file).constData(), 0660), 0);

    ChildOutcome child;
    runInChild([&](QByteArray *send) {
        if (!becomeNobody(kOtherGroup))
            return 3;
        FileReplace replace(file);
        const FileReplace::Status status = replace.write(QByteArray(739, 'n'));
        *send = replace.reason().toUtf8();
        return status == FileReplace::Status::Ok ? 0 : 1;
    }, &child);
    QVERIFY2(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0, child.sent.constData());

    const struct stat after = statOf(file);
    QCOMPARE(after.st_uid, uid_t(0));
    QCOMPARE(after.st_gid, kOtherGroup);
    QCOMPARE(after.st_mode & 07777, mode_t(0660));
    QCOMPARE(readFile(file), QByteArray(739, 'n'));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lesson.dat")});
}

void tst_FileReplace::inPlaceWritesOverTheOldBytes_data()
{
    QTest::addColumn<int>("oldSize");
    QTest::addRow("old file longer") << 5000;
    QTest::addRow("old file shorter") << 100;
    QTest::addRow("old file empty") << 0;
}

// A file with a second name is written in place: exactly the new bytes, the
// same file under both names.
void tst_FileReplace::inPlaceWritesOverTheOldBytes()
{
    QFETCH(int, oldSize);
    const QString file = path(QStringLiteral("m.dat"));
    writeFile(file, QByteArray(oldSize, 'o'));
    QCOMPARE(::link(name(file).constData(), name(path(QStringLiteral("n.dat"))).constData()), 0);
    const ino_t inode = statOf(file).st_ino;

    FileReplace replace(file);
    QCOMPARE(replace.write(QByteArray(739, 'n')), FileReplace::Status::Ok);
    QVERIFY(replace.wroteInPlace());
    QCOMPARE(readFile(file), QByteArray(739, 'n'));
    QCOMPARE(readFile(path(QStringLiteral("n.dat"))), QByteArray(739, 'n'));
    QCOMPARE(statOf(file).st_ino, inode);
}

// A writable file in a folder the user may not write, under a file size limit
// below the file's size: the save is refused before the first byte, and the
// old menu is whole.
void tst_FileReplace::inPlaceChecksBeforeTheFirstByte()
{
    const QString folder = path(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + QStringLiteral("/m.dat");
    QByteArray old(739, 'o');
    old[0] = 'M';
    writeFile(file, old);
    QCOMPARE(::chmod(name(file).constData(), 0666), 0);
    QCOMPARE(::chmod(name(folder).constData(), 0555), 0);

    ChildOutcome child;
    runInChild([&](QByteArray *send) {
        // Root writes into any folder: the save runs as nobody.
        if ((::geteuid() == 0 && !becomeNobody(kNobody)) || !limitFileSize(500))
            return 3;
        FileReplace replace(file);
        const FileReplace::Status status = replace.write(QByteArray(739, 'n'));
        *send = QByteArray::number(replace.error()) + ' ' + (replace.wroteInPlace() ? '1' : '0')
            + (replace.oldIntact() ? '1' : '0');
        return status == FileReplace::Status::CannotWrite ? 0 : 1;
    }, &child);
    QVERIFY2(WIFEXITED(child.status), "the save ended the process");
    QCOMPARE(WEXITSTATUS(child.status), 0);
    QCOMPARE(child.sent, QByteArray::number(EFBIG) + " 11");
    QCOMPARE(readFile(file), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("m.dat")});
    QCOMPARE(::chmod(name(folder).constData(), 0755), 0);
}

void tst_FileReplace::linksInStickyFolders_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("folderIsOthers");
    QTest::addColumn<bool>("linkIsOthers");
    QTest::addColumn<bool>("followed");
    QTest::addRow("another user's link in a sticky world-writable folder") << 01777 << false << true << false;
    QTest::addRow("own link in a sticky world-writable folder") << 01777 << false << false << true;
    QTest::addRow("the folder owner's link") << 01777 << true << true << true;
    QTest::addRow("another user's link, folder not sticky") << 0777 << false << true << true;
    QTest::addRow("another user's link, folder not world-writable") << 01755 << false << true << true;
}

// A dangling link in a folder such as /tmp leads into a folder only the user
// may write: followed only where the kernel itself would follow it.
void tst_FileReplace::linksInStickyFolders()
{
    QFETCH(int, folderMode);
    QFETCH(bool, folderIsOthers);
    QFETCH(bool, linkIsOthers);
    QFETCH(bool, followed);
    if ((folderIsOthers || linkIsOthers) && ::geteuid() != 0)
        QSKIP("needs root to make a link of another user");
    const QString shared = path(QStringLiteral("st"));
    const QString own = path(QStringLiteral("own"));
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(QDir().mkdir(own));
    const QString link = shared + QStringLiteral("/menu.png");
    const QString target = own + QStringLiteral("/menu.png");
    QCOMPARE(::symlink(name(target).constData(), name(link).constData()), 0);
    if (linkIsOthers)
        QCOMPARE(::lchown(name(link).constData(), kOtherUser, kOtherUser), 0);
    if (folderIsOthers)
        QCOMPARE(::chown(name(shared).constData(), kOtherUser, kOtherUser), 0);
    QCOMPARE(::chmod(name(shared).constData(), mode_t(folderMode)), 0);

    FileReplace replace(link);
    const FileReplace::Status status = replace.write(QByteArray("png"));
    if (followed) {
        QCOMPARE(status, FileReplace::Status::Ok);
        QCOMPARE(replace.target(), target);
        QCOMPARE(readFile(target), QByteArray("png"));
        QVERIFY(QFileInfo(link).isSymLink());
    } else {
        QCOMPARE(status, FileReplace::Status::UnsafeLink);
        QCOMPARE(replace.unsafeLink(), link);
        QVERIFY2(replace.reason().contains(link), qPrintable(replace.reason()));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(resolveName(link).status, ResolvedName::Status::UnsafeLink);
    }
}

QTEST_GUILESS_MAIN(tst_FileReplace)
#include "tst_filereplace.moc"
