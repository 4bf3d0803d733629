/*
 * Estimates syllables from spelling alone, by counting groups of vowels and then taking back one
 * for a silent ending.
 */
#include "training/readability/Syllables.h"

#include "training/readability/WordScan.h"

namespace {

bool endsWith(std::string_view word, std::string_view upper, std::string_view lower)
{
    return word.ends_with(upper) || word.ends_with(lower);
}

} // namespace

int countSyllables(std::string_view word)
{
    if (word.size() < 4)
        return 1;
    int syllables = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (isDigitChar(c))
            ++syllables;
        else if (isVowelChar(c) && (i == 0 || !isVowelChar(static_cast<unsigned char>(word[i - 1]))))
            ++syllables;
    }
    // The early return for short words guarantees that this index exists. "MAKE" has two vowel
    // groups and loses one, giving 1; "TABLE" keeps both because L stands before the E.
    const char beforeLast = word[word.size() - 2];
    if (endsWith(word, "ES", "es") || endsWith(word, "ED", "ed")
        || ((word.back() == 'E' || word.back() == 'e') && beforeLast != 'L' && beforeLast != 'l'))
        --syllables;
    return syllables;
}
