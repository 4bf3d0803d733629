/*
 * Makes the items of the plain Eye-Span game: after drawing the answer, it fills all four words
 * with one word of the line or with the line's four words shuffled.
 */
#include "games/eyespan/EyeSpanGame.h"

#include "games/machine/GameRandom.h"

std::int32_t EyeSpanGame::getAnswerAndWord1(platform::MacRomanText& word1, platform::MacRomanText& word2,
    platform::MacRomanText& word3, platform::MacRomanText& word4)
{
    const std::array<platform::MacRomanText*, 4> words {&word1, &word2, &word3, &word4};
    const GameWordRec& item = nextItem();
    const std::int32_t answer = randomAnswer();
    if (answer == kAnswerRight) {
        // Fields count from 1: a draw of 6 leaves 2 and so takes field 3.
        const platform::MacRomanText word = item.textField(static_cast<int>(random().next() % kWordsPerLine) + 1);
        for (platform::MacRomanText* out : words)
            *out = word;
    } else {
        // An order of 3, 0, 2, 1 gives fields 4, 1, 3, 2.
        const std::array<std::int16_t, 4> order = scrambleNums(kWordsPerLine);
        for (std::size_t k = 0; k < words.size(); ++k)
            *words[k] = item.textField(order[k] + 1);
    }
    return answer;
}
