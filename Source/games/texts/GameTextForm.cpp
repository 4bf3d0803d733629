#include "games/texts/GameTextForm.h"

#include "core/files/LumFile.h"
#include "platform/text/MacRoman.h"

#include <algorithm>
#include <utility>

std::size_t CleanedGameText::sourcePosition(std::size_t cleanedPosition, std::size_t sourceLength) const
{
    if (cleanedPosition < origin.size())
        return origin[cleanedPosition];
    return origin.empty() ? 0 : std::min(origin.back() + 1, sourceLength);
}

namespace {

// The length of the UTF-8 sequence a lead byte begins (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The characters of UTF-8 text: every byte that does not continue a sequence.
std::size_t characterCount(std::string_view utf8)
{
    std::size_t n = 0;
    for (char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

} // namespace

std::optional<platform::MacRomanText> GameTextForm::toMacRoman(std::string_view utf8, std::string* firstUnconvertible)
{
    // One byte per character keeps positions in the bytes those of the editor's characters.
    if (auto whole = platform::utf8ToMacRoman(utf8); whole && whole->size() == characterCount(utf8))
        return whole;
    // Character by character, to name the first that has no single Mac Roman byte.
    platform::MacRomanText text;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        const std::string_view character = utf8.substr(at, n);
        const auto converted = platform::utf8ToMacRoman(character);
        if (!converted || converted->size() != 1) {
            if (firstUnconvertible)
                *firstUnconvertible = std::string(character);
            return std::nullopt;
        }
        text += *converted;
        at += n;
    }
    return text;
}

CleanedGameText GameTextForm::clean(const platform::MacRomanText& text)
{
    const std::string_view macRoman = text.bytes();
    std::string bytes;
    CleanedGameText out;
    std::vector<std::size_t> pending; // blanks that go if the line ends before another byte
    for (std::size_t i = 0; i < macRoman.size(); ++i) {
        const char c = macRoman[i];
        if (c == '\r')
            continue;
        if (c == ' ') {
            pending.push_back(i);
            continue;
        }
        if (c != '\n')
            for (std::size_t blank : pending) {
                bytes += ' ';
                out.origin.push_back(blank);
            }
        pending.clear();
        bytes += c;
        out.origin.push_back(i);
    }
    while (!bytes.empty() && bytes.back() == '\n') {
        bytes.pop_back();
        out.origin.pop_back();
    }
    out.text = platform::MacRomanText(std::move(bytes));
    return out;
}

std::string GameTextForm::fileBytes(const platform::MacRomanText& text)
{
    std::string lines = text.bytes();
    if (lines.empty() || lines.back() != '\r')
        lines += '\n';
    std::string bytes;
    bytes.reserve(lines.size() + lines.size() / 8);
    for (char c : lines) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

std::string GameTextForm::editorText(std::string_view storedBytes)
{
    std::string text(storedBytes);
    LumFile::stripTrailingBlanksCRLF(text);
    // The file's bytes are Mac Roman: here they become the text they hold.
    return platform::macRomanToUtf8(platform::MacRomanText(std::move(text)));
}
