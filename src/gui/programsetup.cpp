#include "programsetup.h"

#include "tfrmmain.h"

#include <QApplication>

#include <csignal>

namespace robomichi {

void setUpProgram(QApplication &app)
{
    std::signal(SIGXFSZ, SIG_IGN);
    TFrmMain::applyApplicationSetup(app);
}

} // namespace robomichi
