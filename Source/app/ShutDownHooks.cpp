/*
 * Registers the controller's shut-down with each way of quitting, and unregisters it on
 * destruction.
 */
#include "app/ShutDownHooks.h"

#include "app/LumControl.h"
#include "platform/qt/TerminationSignals.h"

#include <QCoreApplication>

ShutDownHooks::ShutDownHooks(LumControl& control)
    : mUnwinder([&control] { control.applicationQuitting(); })
{
    platform::quitOnTerminationSignals([&control] { control.terminate(); });
    // Here applicationWillTerminate is called directly, as exit() without the event loop emits no
    // aboutToQuit.
    platform::shutDownOnAbruptExit([&control] {
        control.terminate();
        control.applicationWillTerminate();
    });
    mAboutToQuit = QObject::connect(
        QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &control, &LumControl::applicationWillTerminate);
}

ShutDownHooks::~ShutDownHooks()
{
    // The controller may outlive this object, so its connection is cut by hand.
    QObject::disconnect(mAboutToQuit);
    platform::shutDownOnAbruptExit({});
    platform::quitOnTerminationSignals({});
}
