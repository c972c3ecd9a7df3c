#include "realtimescheduling.h"

#include <QThread>

namespace robomichi {

// Qt's highest thread priority, which each system maps to its own (a
// time-critical thread on Windows, the highest QoS class on macOS).
QString RealtimeScheduling::raiseCallingThread()
{
    QThread::currentThread()->setPriority(QThread::TimeCriticalPriority);
    return QStringLiteral("QThread::TimeCriticalPriority");
}

} // namespace robomichi
