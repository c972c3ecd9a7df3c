// Where the file dialogs start: the folder of the last file opened or saved in
// this run (menu files and exports alike), before that the program's folder
// when it is writable, else the documents folder.

#include "startfolder.h"
#include "mainwindow.h"
#include "menufile.h"
#include "testfiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sys/stat.h>

using namespace robomichi;

// Checks the choice of the dialogs' start folder twice: as a bare rule, by passing prepared paths
// to StartFolder::choose, and through a real MainWindow, whose commands are triggered while a
// timer answers the dialogs they open. The window test is one chain of steps: each dialog is
// expected to start where the steps before it left the start folder, so its lines cannot be
// reordered or dropped singly.
class tst_StartFolder : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void followsFilesOfThisRun();

private:
    // Triggers a command of the window and answers the file dialog it shows:
    // types name (when not empty) or cancels, and accepts any error box after
    // it. Returns the folder the dialog started in.
    QString dialogFolder(MainWindow &window, const char *command, const QString &name = {});
};

void tst_StartFolder::rule_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("expected");   // "last", "program", "documents" or "home"

    // Values are subfolder names under the temporary folder of rule(). "gone" is never created
    // there, so it gives the path of a missing folder.
    QTest::addRow("a file of this run") << "L" << "P" << "D" << "last";
    QTest::addRow("its folder since removed") << "gone" << "P" << "D" << "program";
    QTest::addRow("none yet") << "" << "P" << "D" << "program";
    QTest::addRow("program folder not writable") << "" << "locked" << "D" << "documents";
    QTest::addRow("program folder gone") << "" << "gone" << "D" << "documents";
    QTest::addRow("no documents folder") << "" << "gone" << "gone" << "home";
}

void tst_StartFolder::rule()
{
    QFETCH(QString, last);
    QFETCH(QString, program);
    QFETCH(QString, documents);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"L", "P", "D", "H", "locked"})
        QVERIFY(QDir(dir.path()).mkdir(QLatin1String(name)));
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    // Permission bits do not bind root, so the folder would still count as writable; only the row
    // that depends on it is skipped.
    if (program == QLatin1String("locked") && QFileInfo(locked).isWritable())
        QSKIP("permissions do not stop this user (root)");
    // An empty name stays empty, because filePath("") would point at the temporary folder itself,
    // which exists.
    const auto at = [&dir](const QString &name) { return name.isEmpty() ? name : dir.filePath(name); };
    const QString chosen = StartFolder::choose(at(last), at(program), at(documents), at(QStringLiteral("H")));
    // Restored before the comparison, since a failing QCOMPARE leaves the function at once.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Turns the role into a path: for "program folder gone", program is <dir>/gone, and the
    // expected "documents" becomes <dir>/D.
    const QString expectedFolder = expected == QLatin1String("last") ? at(last)
        : expected == QLatin1String("program")                       ? at(program)
        : expected == QLatin1String("documents")                     ? at(documents)
                                                                     : at(QStringLiteral("H"));
    QCOMPARE(chosen, expectedFolder);
}

QString tst_StartFolder::dialogFolder(MainWindow &window, const char *command, const QString &name)
{
    QString folder = QStringLiteral("(no dialog)");
    QTimer answer;
    // Runs every 5 ms inside the dialog's own event loop, while trigger() below has not yet
    // returned; that also keeps the captured references valid.
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // Read before anything is typed, so the result is where the dialog opened, not where
            // the named file lies.
            folder = dialog->directory().absolutePath();
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            // This object name belongs to Qt's own widget dialog; a native platform dialog has no
            // such child.
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            edit->setText(name);
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->accept();
        }
    });
    // Must start before trigger(), which blocks until the dialog is answered.
    answer.start(5);
    window.findChild<QAction *>(QLatin1String(command))->trigger();
    return folder;
}

// Opening, saving and exporting move the start folder of every dialog; a
// refused save does not, and a folder removed since is passed over.
void tst_StartFolder::followsFilesOfThisRun()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"menus", "pictures", "refused"})
        QVERIFY(QDir(dir.path()).mkdir(QLatin1String(name)));
    const QString menus = dir.filePath(QStringLiteral("menus"));
    const QString pictures = dir.filePath(QStringLiteral("pictures"));
    testkit::writeFile(menus + QStringLiteral("/m.dat"), testkit::menuFileBytes(makeSnapshot(Menu{}, 0, 0)));
    // A named pipe exists but is no regular file, which provides the target for the refused save.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("refused/pipe.dat"))).constData(), 0600), 0);
    const QString program = QDir(QCoreApplication::applicationDirPath()).absolutePath();

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(dialogFolder(window, "Open1"), program);
    // Still the program's folder: the move to menus shows only in the next dialog.
    QCOMPARE(dialogFolder(window, "Open1", menus + QStringLiteral("/m.dat")), program);
    QCOMPARE(window.windowFilePath(), menus + QStringLiteral("/m.dat"));
    QCOMPARE(dialogFolder(window, "Close1"), menus);
    QCOMPARE(dialogFolder(window, "ExportPdf1"), menus);
    // Typed without a suffix; the export is expected as menu.png.
    QCOMPARE(dialogFolder(window, "SaveImage1", pictures + QStringLiteral("/menu")), menus);
    QVERIFY(QFile::exists(pictures + QStringLiteral("/menu.png")));
    QCOMPARE(dialogFolder(window, "Open1"), pictures);
    QCOMPARE(dialogFolder(window, "Close1", dir.filePath(QStringLiteral("refused/pipe.dat"))), pictures);
    // The refused folder would show up here if the failed save had been remembered.
    QCOMPARE(dialogFolder(window, "SaveImage1"), pictures);

    QVERIFY(QDir(pictures).removeRecursively());
    // Falls back to the program's folder, not to menus, which was used earlier and still exists.
    QCOMPARE(dialogFolder(window, "Open1"), program);
}

QTEST_MAIN(tst_StartFolder)
#include "tst_startfolder.moc"
