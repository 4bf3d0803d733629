#include "training/speed/TextPace.h"

#include "reading/engine/ChunkDelays.h"
#include "reading/text/TextData.h"
#include "training/speed/SpeedArithmetic.h"

#include <algorithm>
#include <cmath>

TextPace TextPace::of(std::string_view text)
{
    TextPace pace;
    std::string word;
    std::size_t i = 0;
    while (i < text.size()) {
        if (TextData::isSeparator(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && !TextData::isSeparator(static_cast<unsigned char>(text[i])))
            ++i;
        // Counted by the very rule that counts a display line's letters.
        word.assign(text.substr(begin, i - begin));
        ++pace.mWords;
        pace.mLetters += ChunkDelays::getCharCount(word.c_str());
    }
    return pace;
}

std::int64_t TextPace::wordsPerMinute(std::int64_t speed, std::int32_t unit) const
{
    if (unit != 1 && unit != 2)
        return speed;
    if (!known())
        return SpeedArithmetic::wordsPerMinute(speed, unit);
    const std::int64_t perMinute = unit == 1 ? speed * 60 : speed;
    return std::llround(static_cast<double>(perMinute) * static_cast<double>(mWords) / static_cast<double>(mLetters));
}

std::int64_t TextPace::charactersPerMinute(std::int64_t wordsPerMinute) const
{
    // Without a text (no story chosen yet) five a word is all there is to go by; the figure
    // shown then says so through assumption().
    if (!known())
        return wordsPerMinute * SpeedArithmetic::kCharsPerWord;
    const double perMinute
        = static_cast<double>(wordsPerMinute) * static_cast<double>(mLetters) / static_cast<double>(mWords);
    // A factor typed far too large stays far beyond any speed rather than overflowing.
    constexpr double kLimit = 1e17;
    return std::llround(std::clamp(perMinute, -kLimit, kLimit));
}

std::string TextPace::assumption() const
{
    if (known())
        return {};
    return " if words average " + std::to_string(SpeedArithmetic::kCharsPerWord) + " letters";
}
