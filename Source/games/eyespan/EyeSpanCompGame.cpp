/*
 * Makes the items of the comprehension game from lines of five words, where field 1 is the odd
 * word and fields 2 to 5 are the group. getAnswerAndWord1 takes the next line, draws the answer,
 * shuffles the group and, for a left answer, puts the odd word over one of the words. The scramble
 * methods unpack the array of the shared scrambleNums into separate numbers.
 */
#include "games/eyespan/EyeSpanCompGame.h"

void EyeSpanCompGame::scramble2Nums(std::int16_t& num1, std::int16_t& num2)
{
    const std::array<std::int16_t, 4> nums = scrambleNums(2);
    num1 = nums[0];
    num2 = nums[1];
}

void EyeSpanCompGame::scramble3Nums(std::int16_t& num1, std::int16_t& num2, std::int16_t& num3)
{
    const std::array<std::int16_t, 4> nums = scrambleNums(3);
    num1 = nums[0];
    num2 = nums[1];
    num3 = nums[2];
}

void EyeSpanCompGame::scramble4Nums(std::int16_t& num1, std::int16_t& num2, std::int16_t& num3, std::int16_t& num4)
{
    const std::array<std::int16_t, 4> nums = scrambleNums(4);
    num1 = nums[0];
    num2 = nums[1];
    num3 = nums[2];
    num4 = nums[3];
}

std::int32_t EyeSpanCompGame::getAnswerAndWord1(platform::MacRomanText& word1, platform::MacRomanText& word2,
    platform::MacRomanText& word3, platform::MacRomanText& word4)
{
    const std::array<platform::MacRomanText*, 4> words {&word1, &word2, &word3, &word4};
    const GameWordRec& item = nextItem();
    const std::int32_t answer = randomAnswer();
    std::int16_t order[4] = {};
    scramble4Nums(order[0], order[1], order[2], order[3]);
    // The order holds 0 to 3, so adding 2 skips the odd word: an order of 2, 0, 3, 1 gives fields
    // 4, 2, 5, 3.
    for (std::size_t k = 0; k < words.size(); ++k)
        *words[k] = item.textField(order[k] + 2); // the group is words 2 to 5
    if (answer == kAnswerLeft) {
        std::int16_t place = -1;
        std::int16_t unused1 = 0;
        std::int16_t unused2 = 0;
        std::int16_t unused3 = 0;
        // The place is drawn only among the words that flash, or the odd word could land where the
        // player never sees it. With three words flashed it is 0, 1 or 2.
        switch (options().numWordsToFlash) {
        case 4:
            scramble4Nums(place, unused1, unused2, unused3);
            break;
        case 3:
            scramble3Nums(place, unused1, unused2);
            break;
        case 2:
            scramble2Nums(place, unused1);
            break;
        default:
            break; // no word shows that the odd word could take the place of
        }
        if (place >= 0)
            *words[static_cast<std::size_t>(place)] = item.textField(1);
    }
    return answer;
}
