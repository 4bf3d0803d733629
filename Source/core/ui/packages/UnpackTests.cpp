/*
 * Runs a test package machine on the base's window and timer, one step per 10 ms.
 */
#include "core/ui/packages/UnpackTests.h"

UnpackTests::UnpackTests(QObject* parent)
    : UnpackWindowController(10, parent)
    , mMachine(view())
{
    attach(&mMachine);
}

bool UnpackTests::startUnpacking(const std::string& packageName, const std::string& setName)
{
    return started(mMachine.startUnpacking(packageName, setName));
}
