/*
 * Copies a game's package into the resources folder and runs its unpacker to the end, giving up at
 * the first step that fails.
 */
#include "BuiltInContentInstall.h"

#include "core/packages/GameTextPackageUnpacker.h"
#include "games/texts/GameTextFileUtils.h"
#include "platform/files/FileSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace lumtest {

void installGameTexts(TempDataFolder& data, int game)
{
    const std::string package = "Game" + std::to_string(game) + ".pkt";
    // ASSERT_ leaves this function only: the test is marked failed, but its caller carries on.
    ASSERT_EQ(platform::fs::copyFileData(std::string(LUM_PACKAGE_DIR) + "/" + package, data.resources() + package), 0);
    GameTextPackageUnpacker texts(nullptr);
    ASSERT_TRUE(texts.startUnpacking(package, game, GameTextFileUtils::getGameNameByNumber(game)));
    texts.runToEnd();
    ASSERT_FALSE(texts.hadError());
}

} // namespace lumtest
