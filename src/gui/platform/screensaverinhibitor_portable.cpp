#include "screensaverinhibitor.h"

#include "displayserver.h"

#include <QTimer>

namespace robomichi {

// Without the session bus only the display server's own screen saver is held
// off, where it has one.
ScreenSaverInhibitor::ScreenSaverInhibitor(QObject *parent) : QObject(parent)
{
    if (displayserver::resetScreenSaver()) {
        mXReset = new QTimer(this);
        mXReset->setInterval(kXResetIntervalMs);
        connect(mXReset, &QTimer::timeout, this, [] { displayserver::resetScreenSaver(); });
        mXReset->start();
    }
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() = default;

} // namespace robomichi
