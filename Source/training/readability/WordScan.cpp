/*
 * Decides from neighbouring bytes where words begin and end and which periods do not end a
 * sentence. isWordBreak is the base rule: wordStartsAt and wordAt both rely on it, so a change
 * there moves every word boundary. No function keeps state, and positions passed in must lie
 * inside the text.
 */
#include "training/readability/WordScan.h"

#include <array>

namespace {

// Plain char may be signed, which would make bytes from 128 up negative in comparisons.
unsigned char at(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

bool isLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// True when the n bytes before position i spell the given text.
bool precededBy(std::string_view text, std::size_t i, std::string_view before)
{
    return i >= before.size() && text.substr(i - before.size(), before.size()) == before;
}

} // namespace

bool isDigitChar(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool isVowelChar(unsigned char c)
{
    switch (c) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
        return true;
    default:
        return false;
    }
}

void upperCaseInPlace(std::string& word)
{
    for (char& c : word)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

bool isWordBreak(std::string_view text, std::size_t i)
{
    const unsigned char c = at(text, i);
    switch (c) {
    case '\0':
    case '\n':
    case '\r':
    case ' ':
    case '!':
    case '"':
    case '(':
    case ')':
    case ';':
    case '?':
    case '`':
        return true;
    case ',':
    case '.':
    case ':':
        // "3.5" and "10:30" stay whole, but the comma in "3, 4" is a break, as is a period at
        // either end of the text.
        return !(i > 0 && i + 1 < text.size() && isDigitChar(at(text, i - 1)) && isDigitChar(at(text, i + 1)));
    case '\'':
        // The apostrophe in "don't" stays in the word, and so does the last one in "dogs'"; the
        // one that opens "'tis" is a break.
        return !(i > 0 && isLetter(at(text, i - 1)));
    default:
        return false;
    }
}

bool wordStartsAt(std::string_view text, std::size_t i)
{
    return !isWordBreak(text, i) && (i == 0 || isWordBreak(text, i - 1));
}

std::string_view wordAt(std::string_view text, std::size_t i)
{
    std::size_t end = i;
    while (end < text.size() && !isWordBreak(text, end))
        ++end;
    return text.substr(i, end - i);
}

// The tests run in order and the first match decides. The caller has already counted this period
// once, so 1 cancels it and 2 also cancels an earlier one.
int abbreviationPeriods(std::string_view text, std::size_t i)
{
    if (at(text, i) != '.')
        return 0;
    if (i + 1 < text.size() && isDigitChar(at(text, i + 1)))
        return 1; // a decimal point
    if (i == 0)
        return 0;
    // In "Wait..." the first period returns 0 and the next two return 1 each, leaving one sentence
    // end.
    if (at(text, i - 1) == '.')
        return 1; // a run of periods ends one sentence only
    if (i == 1)
        return 0;
    static constexpr std::array<std::string_view, 5> titles = {"Dr", "Jr", "Mr", "Sr", "St"};
    for (std::string_view title : titles)
        if (precededBy(text, i, title))
            return 1;
    if (i == 2)
        return 0;
    // Two-letter abbreviations with a period inside: that one and this one.
    static constexpr std::array<std::string_view, 7> dotted = {"O.K", "A.M", "P.M", "U.S", "D.C", "i.e", "e.g"};
    for (std::string_view abbreviation : dotted)
        if (precededBy(text, i, abbreviation))
            return 2;
    // "U.S.A." was already balanced to 0 at its second period by the list above, so its last
    // period takes back only itself.
    static constexpr std::array<std::string_view, 9> shortened
        = {"Jan", "Feb", "Aug", "Oct", "Nov", "Dec", "Mrs", "Sept", "U.S.A"};
    for (std::string_view abbreviation : shortened)
        if (precededBy(text, i, abbreviation))
            return 1;
    return 0;
}
