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

void passSignalOn(int signal)
{
    const int saved = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &number, 1);
    errno = saved;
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
        ended();
    });
    struct sigaction action{};
    action.sa_handler = passSignalOn;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

} // namespace robomichi::processsignals
