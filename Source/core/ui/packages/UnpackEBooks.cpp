/*
 * Builds the e-book machine on the base's window, then attaches it for the timer.
 */
#include "core/ui/packages/UnpackEBooks.h"

UnpackEBooks::UnpackEBooks(QObject* parent)
    : UnpackWindowController(5, parent)
    , mMachine(view())
{
    attach(&mMachine);
}

bool UnpackEBooks::startUnpacking(const std::string& packageName)
{
    return started(mMachine.startUnpacking(packageName));
}
