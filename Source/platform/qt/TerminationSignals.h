#pragma once

namespace platform {

/// SIGTERM, SIGINT and SIGHUP end the Qt event loop the normal way, so that shut-down runs
/// (the lock file goes, the window frame is saved) as it does for the Quit command.
void quitOnTerminationSignals();

} // namespace platform
