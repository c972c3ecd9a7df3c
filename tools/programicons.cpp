// Writes the program icon, as the program itself draws it, into PNG files of
// the desktop's icon theme: <folder>/hicolor/<n>x<n>/apps/robomichi.png for
// every size the icon is drawn at. The build runs it; the files are installed
// with the program, so the desktop shows the same robot as the window.
// Usage: programicons <folder>
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

using namespace robomichi;

int main(int argc, char **argv)
{
    // Drawing needs no display: the build may run where there is none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: programicons <folder>\n";
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QIcon icon = Pictures::programIcon();
    for (const QSize &size : icon.availableSizes()) {
        const QString folder =
            QStringLiteral("%1/hicolor/%2x%3/apps").arg(root).arg(size.width()).arg(size.height());
        const QString file = folder + QStringLiteral("/robomichi.png");
        if (!QDir().mkpath(folder) || !icon.pixmap(size).save(file)) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
