#pragma once

#include "games/eyespan/EyeSpanMachine.h"

/// Eye-Span (game 1): each line holds four words; an item shows one of them repeated (the
/// right arrow: the same) or the four in a random order (the left arrow: different).
class EyeSpanGame final : public EyeSpanMachine {
public:
    static constexpr std::int32_t kGameNumber = 1;
    static constexpr int kWordsPerLine = 4;

    EyeSpanGame(GameMachineServices services, Game1Display& display)
        : EyeSpanMachine(kGameNumber, services, display)
    {
    }

protected:
    int wordsPerLine() const override { return kWordsPerLine; }
    std::int32_t getAnswerAndWord1(platform::MacRomanText& word1, platform::MacRomanText& word2,
        platform::MacRomanText& word3, platform::MacRomanText& word4) override;
};
