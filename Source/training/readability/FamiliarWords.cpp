/*
 * Accepts a word when a fixed rule or the word list of the chosen test knows it. The Spache and
 * Dale-Chall tests try their rules first and then their list; a possessive sends the shortened
 * word back through the same whole test. Hyphenated words are split and their parts put through
 * that test one by one, up to the first that fails.
 */
#include "training/readability/FamiliarWords.h"

#include "training/readability/WordScan.h"

#include <algorithm>
#include <array>

namespace {

// "JOHN'S", "DOGS'", "I'M": the apostrophe is the last or second-last character.
bool hasPossessiveEnding(std::string_view word)
{
    // At least three characters, so that a stem of one or more is left after two are cut.
    return word.size() >= 3 && (word[word.size() - 1] == '\'' || word[word.size() - 2] == '\'');
}

std::string_view withoutPossessiveEnding(std::string_view word)
{
    // Two characters go in either case: "JOHN'S" gives "JOHN", "DOGS'" gives "DOG". The length
    // would wrap on a word shorter than two, so hasPossessiveEnding must hold first.
    return word.substr(0, word.size() - 2);
}

bool startsWithDigit(std::string_view word)
{
    return !word.empty() && isDigitChar(static_cast<unsigned char>(word.front()));
}

} // namespace

bool FamiliarWords::isSpacheFamiliar(std::string_view word) const
{
    return spacheSpecialFamiliar(word) || mLists.spache.contains(word);
}

bool FamiliarWords::spacheSpecialFamiliar(std::string_view word) const
{
    if (word.empty())
        return false;
    // The recursion ends because each round is two characters shorter. "1990'S" becomes "1990",
    // which is familiar by its first digit.
    if (hasPossessiveEnding(word))
        return isSpacheFamiliar(withoutPossessiveEnding(word));
    return startsWithDigit(word) || word.front() == '$';
}

bool FamiliarWords::isDaleChallFamiliar(std::string_view word) const
{
    return daleChallSpecialFamiliar(word) || mLists.daleChall.contains(word);
}

bool FamiliarWords::daleChallSpecialFamiliar(std::string_view word) const
{
    // An empty word would pass the all_of test below, and front() needs a character.
    if (word.empty())
        return false;
    // A possessive is judged by its stem alone. For money, "$999.99" counts the four characters
    // before the point and passes, while "$1000" counts five and does not.
    if (hasPossessiveEnding(word))
        return isDaleChallFamiliar(withoutPossessiveEnding(word));
    // Whole numbers below a million: "42", "1,250".
    if (std::all_of(
            word.begin(), word.end(), [](char c) { return c == ',' || isDigitChar(static_cast<unsigned char>(c)); })
        && std::count_if(word.begin(), word.end(), [](char c) { return isDigitChar(static_cast<unsigned char>(c)); })
            < 6)
        return true;
    // Small sums of money: "$5", "$12.50"; the "$" counts.
    if (word.front() == '$')
        return word.substr(0, word.find('.')).size() < 5;
    // Ordinals: "1ST", "22ND".
    if (startsWithDigit(word) && (word.size() == 3 || word.size() == 4)
        && (word.ends_with("ST") || word.ends_with("ND")))
        return true;
    static constexpr std::array<std::string_view, 9> signsAndUnits = {"+", "-", "/", "=", "X", "YD", "FT", "IN", "GAL"};
    return std::find(signsAndUnits.begin(), signsAndUnits.end(), word) != signsAndUnits.end();
}

bool FamiliarWords::isHyphenatedFamiliar(std::string_view word, List list) const
{
    if (word.find('-') == std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t hyphen = word.find('-', start);
        if (!isFamiliar(
                word.substr(start, hyphen == std::string_view::npos ? std::string_view::npos : hyphen - start), list))
            return false;
        if (hyphen == std::string_view::npos)
            return true;
        // After "A-" start equals the word's length; substr allows that and gives an empty part,
        // which is tested as well.
        start = hyphen + 1;
    }
}

bool FamiliarWords::isFamiliar(std::string_view word, List list) const
{
    return list == List::Spache ? isSpacheFamiliar(word) : isDaleChallFamiliar(word);
}
