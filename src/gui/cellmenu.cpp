#include "cellmenu.h"

#include "tfrmmain.h"

namespace robomichi {

CellMenu::CellMenu(TFrmMain &window)
    : QObject(&window), mWindow(window)
{
}

} // namespace robomichi
