#include "displaystartguard.h"
#include "programsetup.h"
#include "mainwindow.h"
#include "recoverycopy.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    // --help and --version need no window system: they are answered before a
    // display is opened, and end the program.
    if (robomichi::asksForInformationOnly(argc, argv)) {
        QCoreApplication app(argc, argv);
        robomichi::setUpProgramTexts(app);
        robomichi::answerInformationRequest(app);
    }

    // A display that cannot be opened ends the program with one line, not a
    // core dump.
    robomichi::DisplayStartGuard displayGuard(argc, argv);
    QApplication app(argc, argv);
    displayGuard.release();
    robomichi::setUpProgram(app);
    robomichi::endCleanlyOnSignals(app);
    const QString file = robomichi::menuFileFromCommandLine(app);
    robomichi::MainWindow window;
    window.show();
    // The file named on the command line opens as "開く" opens it, once the
    // window stands on the screen, so any message is placed over it.
    // An unsaved menu an earlier run left is offered first (it then stands
    // before the file, which asks about it as "開く" does).
    QTimer::singleShot(0, &window, [&window, file] {
        window.keepRecoveryCopy(robomichi::RecoveryCopy::defaultFolder());
        if (!file.isEmpty())
            window.openFile(file);
    });
    return app.exec();
}
