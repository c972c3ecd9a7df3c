#include "programsetup.h"

#include "mainwindow.h"

#include <QApplication>

#include <csignal>

namespace robomichi {

void setUpProgram(QApplication &app)
{
    std::signal(SIGXFSZ, SIG_IGN);
    MainWindow::applyApplicationSetup(app);
}

} // namespace robomichi
