/*
 * Ties the controller's lifetime to the main window, its QObject parent.
 */
#include "dragcontroller.h"

#include "tfrmmain.h"

namespace robomichi {

DragController::DragController(TFrmMain &window)
    : QObject(&window), mWindow(window)
{
}

} // namespace robomichi
