#include "processsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace robomichi::processsignals {

void ignoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

// The pipe a signal handler writes its signal's number into; the event loop
// reads it. Only async-signal-safe calls happen in the handler.
int gSignalPipe[2] = {-1, -1};

// How long the event loop has to take a request to end before the program
// ends without it: a window thread that waits on something that never comes
// (a named pipe opened for reading, a hung display) must not leave the
// program deaf to a shutdown.
constexpr unsigned kEndWithinSeconds = 5;

// A request the event loop has not taken yet (set in the handler, cleared by
// the event loop).
volatile std::sig_atomic_t gPending = 0;

// Ends the program as the signal's default would.
void endNow(int signal)
{
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void passSignalOn(int signal)
{
    const int saved = errno;
    if (gPending) {
        // A second request while the first waits: the event loop is stuck.
        endNow(signal);
    }
    gPending = signal;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &number, 1);
    ::alarm(kEndWithinSeconds);
    errno = saved;
}

// The event loop did not take the request in time.
void requestNotTaken(int)
{
    if (const int signal = gPending)
        endNow(signal);
}

} // namespace

void onEndRequest(QCoreApplication &app, std::function<void()> ended)
{
    if (gSignalPipe[0] >= 0 || ::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [ended = std::move(ended)] {
        char number;
        while (::read(gSignalPipe[0], &number, 1) > 0) {
        }
        // Taken: the program ends its own way now.
        ::alarm(0);
        gPending = 0;
        ended();
    });
    struct sigaction action{};
    action.sa_handler = passSignalOn;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
    struct sigaction late{};
    late.sa_handler = requestNotTaken;
    sigemptyset(&late.sa_mask);
    ::sigaction(SIGALRM, &late, nullptr);
}

} // namespace robomichi::processsignals
