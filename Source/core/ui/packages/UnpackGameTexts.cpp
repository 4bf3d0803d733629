/*
 * Starts the game text machine and lets the base run its timer only if that start succeeded.
 */
#include "core/ui/packages/UnpackGameTexts.h"

UnpackGameTexts::UnpackGameTexts(QObject* parent)
    : UnpackWindowController(5, parent)
    , mMachine(view())
{
    attach(&mMachine);
}

bool UnpackGameTexts::startUnpacking(const std::string& packageName, std::int32_t game, const std::string& gameName)
{
    return started(mMachine.startUnpacking(packageName, game, gameName));
}
