/*
 * Lets Qt do the syncing and offers no square windows: creation returns 0 and the rest do nothing.
 */
#include "displayserver.h"

#include <QGuiApplication>

namespace robomichi::displayserver {

void sync()
{
    QGuiApplication::sync();
}

quint32 createSquareWindow(LightSquare *)
{
    return 0;
}

void setSquareWindowWhite(quint32, bool) {}

void destroySquareWindow(quint32) {}

void holdScreenSaverOff(QObject *) {}

} // namespace robomichi::displayserver
