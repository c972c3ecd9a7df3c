#pragma once
// The cell menu (PopupMenu1) opened by a right click on a cell or a value label,
// with erase, delete step and insert step. Wires itself to the grid cells and
// value labels of the main window.

#include <QObject>

namespace robomichi {

class TFrmMain;

class CellMenu : public QObject
{
    Q_OBJECT
public:
    explicit CellMenu(TFrmMain &window);

private:
    TFrmMain &mWindow;
};

} // namespace robomichi
