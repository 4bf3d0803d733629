/*
 * Couples a course unpacker to the base's window and timer, ticking every 5 ms.
 */
#include "core/ui/packages/UnpackCourses.h"

UnpackCourses::UnpackCourses(QObject* parent)
    : UnpackWindowController(5, parent)
    , mMachine(view())
{
    attach(&mMachine);
}

bool UnpackCourses::startUnpacking(const std::string& packageName)
{
    return started(mMachine.startUnpacking(packageName));
}
