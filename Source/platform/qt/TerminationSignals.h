#pragma once

#include <functional>

namespace platform {

/// SIGTERM, SIGINT and SIGHUP call the given quit command from the event loop, so that
/// shut-down runs (the lock file goes, the window frame is saved) as it does for Quit.
void quitOnTerminationSignals(std::function<void()> quit);

} // namespace platform
