#pragma once

#include "games/eyespan/EyeSpanMachine.h"

/// Eye-Span Comprehension (game 2): each line holds the odd word and a group of four words;
/// an item shows the group in a random order (the right arrow: all from the group) or with
/// the odd word in place of one of the words that show (the left arrow: the odd one).
class EyeSpanCompGame final : public EyeSpanMachine {
public:
    static constexpr std::int32_t kGameNumber = 2;
    static constexpr int kWordsPerLine = 5;

    EyeSpanCompGame(GameMachineServices services, Game1Display& display)
        : EyeSpanMachine(kGameNumber, services, display)
    {
    }

    // Random orders of 0..1, 0..2 and 0..3.
    void scramble2Nums(std::int16_t& num1, std::int16_t& num2);
    void scramble3Nums(std::int16_t& num1, std::int16_t& num2, std::int16_t& num3);
    void scramble4Nums(std::int16_t& num1, std::int16_t& num2, std::int16_t& num3, std::int16_t& num4);

protected:
    int wordsPerLine() const override { return kWordsPerLine; }
    std::int32_t getAnswerAndWord1(platform::MacRomanText& word1, platform::MacRomanText& word2,
        platform::MacRomanText& word3, platform::MacRomanText& word4) override;
};
