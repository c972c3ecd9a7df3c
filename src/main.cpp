#include "programsetup.h"
#include "tfrmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    robomichi::setUpProgram(app);
    robomichi::TFrmMain window;
    window.show();
    return app.exec();
}
