/*
 * Sets up the application before the main window exists, then runs its event loop.
 */
#include "programsetup.h"
#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    robomichi::setUpProgram(app);
    robomichi::MainWindow window;
    window.show();
    return app.exec();
}
