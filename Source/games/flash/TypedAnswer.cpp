#include "games/flash/TypedAnswer.h"

#include <cctype>
#include <vector>

namespace {

// The letters of U+00C0 to U+00FF without their accents, in lower case; "" keeps the
// character as it is (the multiplication and division signs).
constexpr const char* kLatin1[64]
    = {"a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i", "d", "n", "o", "o", "o", "o",
        "o", "", "o", "u", "u", "u", "u", "y", "th", "ss", "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e",
        "i", "i", "i", "i", "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u", "u", "y", "th", "y"};

// Lower case, accents taken off the Latin letters Mac Roman holds, every other byte kept.
std::string plainLetters(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == 0xC3 && next >= 0x80 && next <= 0xBF && *kLatin1[next - 0x80] != '\0') {
            out += kLatin1[next - 0x80];
            ++i;
        } else if (c == 0xC5 && (next == 0x92 || next == 0x93)) { // Œ œ
            out += "oe";
            ++i;
        } else if (c == 0xC5 && next == 0xB8) { // Ÿ
            out += 'y';
            ++i;
        } else if (c == 0xC4 && next == 0xB1) { // dotless i
            out += 'i';
            ++i;
        } else {
            out += static_cast<char>(c < 0x80 ? std::tolower(c) : c);
        }
    }
    return out;
}

} // namespace

std::string TypedAnswer::comparable(std::string_view utf8)
{
    const std::string letters = plainLetters(utf8);
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= letters.size(); ++i) {
        const char c = i < letters.size() ? letters[i] : ' ';
        if (c != ' ' && c != '\t') {
            word += c;
            continue;
        }
        if (word.empty())
            continue;
        // The short form of Saint, with or without its full stop, before a name.
        words.push_back(word == "st." || word == "st" ? std::string("saint") : word);
        word.clear();
    }
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

bool TypedAnswer::sameAnswer(std::string_view typed, std::string_view expected)
{
    return comparable(typed) == comparable(expected);
}
