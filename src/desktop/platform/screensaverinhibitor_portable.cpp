#include "screensaverinhibitor.h"

#include "displayserver.h"

namespace robomichi {

// Without the session bus only the display server's own screen saver is held
// off, where it has one.
ScreenSaverInhibitor::ScreenSaverInhibitor(QObject *parent) : QObject(parent)
{
    displayserver::holdScreenSaverOff(this);
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() = default;

} // namespace robomichi
