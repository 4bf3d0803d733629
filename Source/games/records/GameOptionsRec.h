#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"

#include <cstddef>
#include <cstdint>

/// The options of one eye-training game: which text is played, the level (1 to 10 preset,
/// 11 "Challenge"), the timings in milliseconds, the layout of the flashed words, the question
/// style and the sound.
struct GameOptionsRec {
    MacRomanField<256> textFile; // the text's name in the game's folder
    std::int16_t gamelevel = 0;
    std::int32_t flashTime = 0; // a flash, the answer time of games 1 and 2, the whole search of game 5
    std::int32_t colors = 0; // 1 dark on white, 2 light on black
    std::int32_t delayTime = 0; // the pause between two items
    std::int16_t numWordsToFlash = 0; // 2 to 4
    std::int32_t width = 0; // 1 narrow, 2 medium, 3 wide
    std::int16_t height = 0; // 1 to 5
    std::int32_t questionType = 0; // 1 choices, 2 typed
    std::int32_t textPosition = 0; // 1 centred, 2 at a random place
    std::uint8_t repeatWrongAnswers = 0;
    std::uint8_t bEnableSound = 0;

    bool operator==(const GameOptionsRec&) const = default;
};

/// The stored image of the options (296 bytes), field by field (see FieldList.h); the padding
/// is written as zero and never read.
template<class Visitor, MaybeConst<GameOptionsRec> R> constexpr void fields(Visitor& v, R& rec)
{
    v.text(rec.textFile); // 0
    v.number(rec.gamelevel); // 256
    v.reserved(2);
    v.number(rec.flashTime); // 260
    v.number(rec.colors);
    v.number(rec.delayTime);
    v.number(rec.numWordsToFlash); // 272
    v.reserved(2);
    v.number(rec.width); // 276
    v.number(rec.height); // 280
    v.reserved(2);
    v.number(rec.questionType); // 284
    v.number(rec.textPosition);
    v.number(rec.repeatWrongAnswers); // 292
    v.number(rec.bEnableSound);
    v.reserved(2);
}

inline constexpr std::size_t kGameOptionsRecSize = 296;
