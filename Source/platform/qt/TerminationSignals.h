#pragma once

#include <functional>

namespace platform {

/// SIGTERM, SIGINT and SIGHUP call the given quit command from the event loop, so that
/// shut-down runs (the lock file goes, the window frame is saved) as it does for Quit. A later
/// call points them at another command; an empty one gives the signals back their default.
void quitOnTerminationSignals(std::function<void()> quit);

/// Runs the given shut-down if the process ends through exit() from inside the program: Qt ends
/// it that way when the display connection breaks (the X session is gone), past every loop and
/// past main(). An empty function, given once main()'s own shut-down has run, withdraws it.
void shutDownOnAbruptExit(std::function<void()> shutDown);

} // namespace platform
