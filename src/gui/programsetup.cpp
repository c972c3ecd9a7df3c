/*
 * Gives the application its name, icon and font, after making the process ignore the signal raised
 * by writing past its file size limit.
 */
#include "programsetup.h"

#include "pictures.h"
#include "uifont.h"

#include <QApplication>

#include <csignal>

namespace robomichi {

void setUpApplication(QApplication &app)
{
    app.setApplicationName(QStringLiteral("robomichi"));
    app.setApplicationDisplayName(QString());
    app.setWindowIcon(Pictures::programIcon());
    app.setFont(uiFont(11));
}

void setUpProgram(QApplication &app)
{
    std::signal(SIGXFSZ, SIG_IGN);
    setUpApplication(app);
}

} // namespace robomichi
