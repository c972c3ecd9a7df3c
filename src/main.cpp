#include "tfrmmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    robomichi::TFrmMain::applyApplicationSetup(app);
    robomichi::TFrmMain window;
    window.show();
    return app.exec();
}
