/*
 * Tests the condition first, then lets events run for 50 ms between tests.
 */
#include "core/ui/packages/EventLoopSteps.h"

#include <QEventLoop>
#include <QTimer>

void runEventLoopUntil(const std::function<bool()>& done)
{
    while (!done()) {
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
