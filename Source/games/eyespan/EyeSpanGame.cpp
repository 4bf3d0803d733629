#include "games/eyespan/EyeSpanGame.h"

#include "games/machine/GameRandom.h"

std::int32_t EyeSpanGame::getAnswerAndWords(std::array<std::string, 4>& words)
{
    const GameWordRec& item = nextItem();
    const std::int32_t answer = randomAnswer();
    if (answer == kAnswerRight) {
        const std::string word(item.textField(static_cast<int>(random().next() % kWordsPerLine) + 1));
        words.fill(word);
    } else {
        const std::array<std::int16_t, 4> order = scrambleNums(kWordsPerLine);
        for (std::size_t k = 0; k < words.size(); ++k)
            words[k] = std::string(item.textField(order[k] + 1));
    }
    return answer;
}
