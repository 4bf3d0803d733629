#pragma once

#include "core/SettingsTestSupport.h"
#include "core/lists/LumCat.h"
#include "games/texts/GameTextFileList.h"

#include <cstdint>
#include <string>

namespace lumtest {

/// A text of lines of words ("w1 w2 ..."), each line ending in CR LF.
inline std::string gameTextOf(int lines, int wordsPerLine)
{
    std::string text;
    for (int l = 0; l < lines; ++l) {
        for (int w = 0; w < wordsPerLine; ++w)
            text += (w == 0 ? "w" : " w") + std::to_string(w);
        text += "\r\n";
    }
    return text;
}

/// A data folder with Ada logged on, as the stores' tests have it, plus the games' folders.
class GamesTest : public SettingsTest {
protected:
    /// Writes a text into the game's folder and answers its path.
    std::string writeGameText(std::int32_t game, const std::string& name, const std::string& bytes)
    {
        return mData.root().write(gameFolder(game) + name, bytes);
    }
    /// The game's folder, relative to the temporary root.
    static std::string gameFolder(std::int32_t game) { return "Lumivarro/Library/Game" + std::to_string(game) + "/"; }
    /// The game's list of texts as it now is.
    static LumCat textsOf(std::int32_t game) { return GameTextFileList(static_cast<std::uint32_t>(game)).list(); }
};

} // namespace lumtest
