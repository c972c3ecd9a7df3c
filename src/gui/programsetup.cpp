#include "programsetup.h"

#include "mainwindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <csignal>

namespace robomichi {

void setUpProgram(QApplication &app)
{
    std::signal(SIGXFSZ, SIG_IGN);
    setUpProgramTexts(app);
    MainWindow::applyApplicationSetup(app);
}

bool setUpProgramTexts(QCoreApplication &app)
{
    QCoreApplication::setApplicationName(QStringLiteral("robomichi"));
    auto *qtTexts = new QTranslator(&app);
    if (!qtTexts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexts;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexts);
}

} // namespace robomichi
