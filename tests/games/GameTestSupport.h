#pragma once

#include "core/SettingsTestSupport.h"
#include "core/lists/LumCat.h"
#include "games/records/GameOptionsRec.h"
#include "games/texts/GameTextFileList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace lumtest {

/// The values a level's presets give a game.
struct Preset {
    std::int32_t game;
    std::int32_t level;
    std::int32_t flashTime;
    std::int32_t delayTime;
    std::int16_t numWordsToFlash;
    std::int32_t width;
    std::int16_t height;
    std::int32_t questionType;
    std::int32_t textPosition;
    std::uint8_t repeatWrongAnswers;
};

inline void PrintTo(const Preset& p, std::ostream* out)
{
    *out << "game " << p.game << " level " << p.level;
}

/// Checks that the options hold the preset's level and values.
inline void expectPresetValues(const GameOptionsRec& rec, const Preset& p)
{
    EXPECT_EQ(rec.gamelevel, p.level);
    EXPECT_EQ(rec.flashTime, p.flashTime);
    EXPECT_EQ(rec.delayTime, p.delayTime);
    EXPECT_EQ(rec.numWordsToFlash, p.numWordsToFlash);
    EXPECT_EQ(rec.width, p.width);
    EXPECT_EQ(rec.height, p.height);
    EXPECT_EQ(rec.questionType, p.questionType);
    EXPECT_EQ(rec.textPosition, p.textPosition);
    EXPECT_EQ(rec.repeatWrongAnswers, p.repeatWrongAnswers);
}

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
