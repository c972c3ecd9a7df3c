// The program's start-up as main() makes it: Qt's own Japanese texts in Qt's
// dialogs.

#include "programsetup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace robomichi;

class tst_ProgramSetup : public QObject
{
    Q_OBJECT

private slots:
    void qtDialogsSpeakJapanese();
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

QTEST_MAIN(tst_ProgramSetup)
#include "tst_programsetup.moc"
