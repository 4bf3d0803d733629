#pragma once

#include "platform/qt/QuitUnwinder.h"

#include <QMetaObject>

class LumControl;

/// Every way the program can be ended, led to the controller's shut-down while the object
/// lives: our own Quit and the session manager's leave every loop, a termination signal
/// (log-out, shutdown, kill -TERM) quits unattended, and shut-down runs as the application's
/// loop ends, or at exit() when the display is lost. Going, it withdraws the signals' and
/// exit()'s hooks, so nothing reaches a controller that is gone.
class ShutDownHooks final {
public:
    explicit ShutDownHooks(LumControl& control);
    ~ShutDownHooks();
    ShutDownHooks(const ShutDownHooks&) = delete;
    ShutDownHooks& operator=(const ShutDownHooks&) = delete;

private:
    platform::QuitUnwinder mUnwinder;
    QMetaObject::Connection mAboutToQuit;
};
