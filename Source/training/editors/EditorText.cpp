/*
 * Converts editor text between the view's UTF-8 and the files' Mac Roman, and finds the first
 * character that stands in the way. Loading brings all line ends to LF. For saving,
 * firstForeignCharacter and macRomanBytes apply the same rule, conversion plus a ban on NUL, so a
 * text the first passes is one the second can convert.
 */
#include "training/editors/EditorText.h"

#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <algorithm>

namespace {

// The byte length of the UTF-8 character that begins with this byte (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return 3;
    // 0xC0 and 0xC1 could only begin overlong forms, so they count as single bytes, as
    // continuation bytes do.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    return 1;
}

std::string withLineFeeds(std::string text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // Skips the LF of a pair so that it gives one line end: "a\r\nb\rc" becomes "a\nb\nc".
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else
            out += text[i];
    }
    return out;
}

} // namespace

std::optional<EditorText::ForeignCharacter> EditorText::firstForeignCharacter(std::string_view utf8)
{
    ForeignCharacter at;
    for (std::size_t i = 0; i < utf8.size();) {
        // The minimum keeps a sequence cut off at the end of the text from reaching past it.
        const std::size_t length = std::min(sequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string_view character = utf8.substr(i, length);
        // Four UTF-8 bytes make a surrogate pair in UTF-16: in "a😀" the emoji starts at 1 and ends
        // at 3.
        const std::size_t units = length == 4 ? 2 : 1;
        // The NUL needs its explicit length of 1, since a plain "\0" literal would compare as an
        // empty string.
        if (!platform::utf8ToMacRoman(character) || character == std::string_view("\0", 1)) {
            at.character = std::string(character);
            at.utf16End = at.utf16Start + units;
            return at;
        }
        if (character == "\n")
            ++at.line;
        at.utf16Start += units;
        i += length;
    }
    return std::nullopt;
}

std::size_t EditorText::characterCount(std::string_view utf8)
{
    // Counts every byte that is not a continuation byte (10xxxxxx), so "é", stored as C3 A9,
    // counts once.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string EditorText::viewText(const platform::MacRomanText& macRoman)
{
    return withLineFeeds(platform::macRomanToUtf8(macRoman));
}

std::string EditorText::viewTextOfUtf8(std::string_view utf8)
{
    return withLineFeeds(std::string(utf8));
}

std::optional<platform::MacRomanText> EditorText::storyBytes(std::string_view utf8)
{
    const std::optional<platform::MacRomanText> bytes = macRomanBytes(utf8);
    if (!bytes)
        return std::nullopt;
    // LF and CR are the same bytes in both encodings.
    std::string stored = bytes->bytes();
    std::replace(stored.begin(), stored.end(), '\n', '\r');
    return platform::MacRomanText(std::move(stored));
}

std::optional<platform::MacRomanText> EditorText::macRomanBytes(std::string_view utf8)
{
    if (utf8.find('\0') != std::string_view::npos)
        return std::nullopt;
    return platform::utf8ToMacRoman(utf8);
}

std::string EditorText::nameOfFile(const std::string& path, const std::string& extension)
{
    std::string name = platform::fs::lastComponent(path);
    // The name must be longer than the extension, so a file called just ".txt" keeps its name
    // instead of ending up empty. Letter case counts.
    if (name.size() > extension.size()
        && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        name.erase(name.size() - extension.size());
    return name;
}
