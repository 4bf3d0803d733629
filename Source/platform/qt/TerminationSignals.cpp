/*
 * Turns termination signals into a quit command run on the event loop, and runs a shut-down on
 * exit(). The signal handler only writes a byte to a socket pair; a notifier, owned by the
 * application object, reads it and calls whichever command is stored by then. The application
 * object must therefore exist before the first non-empty quit command.
 */
#include "platform/qt/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

int gSignalPipe[2] = {-1, -1};
std::function<void()> gTerminationQuit;
std::function<void()> gAbruptExitShutDown;

void runAbruptExitShutDown()
{
    std::function<void()> shutDown;
    shutDown.swap(gAbruptExitShutDown); // once, even if the shut-down itself ends in exit()
    if (shutDown)
        shutDown();
}

void onSignal(int)
{
    // Only async-signal-safe work here: wake the event loop through the pipe.
    char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(gSignalPipe[0], &byte, 1);
}

} // namespace

void quitOnTerminationSignals(std::function<void()> quit)
{
    // Tested before the move below, which leaves quit unspecified.
    const bool withdrawn = !quit;
    gTerminationQuit = std::move(quit);
    struct sigaction action = {};
    action.sa_handler = withdrawn ? SIG_DFL : onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Made once and kept through a withdrawal; the pair must exist before the handler that writes
    // to it is installed.
    if (!withdrawn && gSignalPipe[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0)
            return;
        auto* notifier = new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
            char byte;
            [[maybe_unused]] ssize_t n = ::read(gSignalPipe[1], &byte, 1);
            // A copy: the quit may withdraw itself.
            if (const std::function<void()> quit = gTerminationQuit)
                quit();
        });
    }
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

void shutDownOnAbruptExit(std::function<void()> shutDown)
{
    // Registered on the first call only; later calls just replace the stored function.
    static const bool registered = std::atexit(runAbruptExitShutDown) == 0;
    if (registered)
        gAbruptExitShutDown = std::move(shutDown);
}

} // namespace platform
