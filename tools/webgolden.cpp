// Writes the menu file the browser editor's save is compared with: the
// desktop program's own window and document, given the edits the browser test
// makes with the mouse, the finger and the dialogs, saved by the desktop's
// Save As. Usage: webgolden <out.dat>
//   main list: forward on step 1, preset ③ under it, right turn on step 2,
//   repeat start in repeat cell 1, the repeat in repeat cell 3 (applied page,
//   then the basic page again), preset ③ set to 4.5 s, the count to 12.
#include "editordocument.h"
#include "filecommands.h"
#include "mainwindow.h"
#include "paletteicons.h"

#include <QApplication>
#include <QTextStream>

using namespace robomichi;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: webgolden <out.dat>\n";
        return 2;
    }
    MainWindow window;
    window.show();
    EditorDocument &doc = window.document();
    auto drop = [&](Lane lane, int step, int icon) { doc.dropIcon(DropTarget{0, step, lane}, paletteCode(icon)); };
    drop(Lane::Action, 0, kIconForward);
    drop(Lane::Condition, 0, presetIcon(2));
    drop(Lane::Action, 1, kIconRightTurn);
    drop(Lane::Repeat, 0, kIconRepeatStart);
    drop(Lane::Repeat, 2, kIconRepeat);
    doc.editPresetTime(2, 45);
    doc.editRepeatCount(12);
    return window.fileCommands()->saveMenuFile(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
