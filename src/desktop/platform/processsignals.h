#pragma once
// What the system may send the program: the signal of a write past the file
// size limit, and the requests to end (a shutdown, a closed terminal, Ctrl+C).
//
// processsignals_posix.cpp: SIGXFSZ ignored; SIGTERM, SIGHUP and SIGINT passed
// through a pipe to the event loop. processsignals_portable.cpp: nothing to
// ignore and no request to end besides the windows' own.

#include <functional>

class QCoreApplication;

namespace robomichi::processsignals {

// A write past the file size limit fails with an error instead of ending the
// program.
void ignoreFileSizeLimitSignal();

// Calls ended on the event loop of app whenever the system asks the program to
// end. Set up once; later calls do nothing.
void onEndRequest(QCoreApplication &app, std::function<void()> ended);

} // namespace robomichi::processsignals
