// Cleaning loaded text leaves only the bytes a cleaned text may hold, breaks no run past its
// limit and no UTF-8 character, and cleaning what was cleaned changes nothing.
#include "core/files/LumFile.h"

#include "platform/text/MacRoman.h"

#include "support/FuzzCheck.h"

#include <string_view>

namespace {

// Blanks go from before a line end before dropped bytes go, so a blank before a dropped byte
// stays even where a line end follows it; only a text without such bytes is clean of them.
bool dropsNothing(const std::string& text)
{
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b != '\t' && b != '\n' && b != '\r' && (b < 32 || b > 254))
            return false;
    }
    return true;
}

bool isBreak(unsigned char c)
{
    return c == '\t' || c == '\r' || c == ' ';
}

void checkCleaned(const std::string& input, bool removeAtSign)
{
    std::string text = input;
    const std::int32_t length = LumFile::cleanData(text, removeAtSign);
    lumfuzz::check(length == static_cast<std::int32_t>(text.size()), "cleaning answers the cleaned length");
    const bool nothingDropped = dropsNothing(input);
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        lumfuzz::check(c == '\t' || c == '\r' || (c >= 32 && c <= 254), "a cleaned text holds no control byte");
        run = isBreak(c) ? 0 : run + 1;
        lumfuzz::check(run <= static_cast<std::size_t>(LumFile::kMaxRun), "no run is longer than its limit");
        if (c == '\r' && nothingDropped)
            lumfuzz::check(i > 0 && text[i - 1] != ' ', "no blank ends a line");
    }
    if (!text.empty()) {
        lumfuzz::check(text.front() != '\t' && text.front() != '\r', "no tab or line end leads");
        lumfuzz::check(!isBreak(static_cast<unsigned char>(text.back())), "no tab, line end or blank trails");
    }
    if (platform::isValidUtf8(input))
        lumfuzz::check(platform::isValidUtf8(text), "cleaning breaks no UTF-8 character");
    if (!removeAtSign && nothingDropped) {
        std::string again = text;
        LumFile::cleanData(again, false);
        lumfuzz::checkSameBytes(again, text, "cleaning a cleaned text changes nothing");
    }
}

void checkCleanedTest(const std::string& input)
{
    std::string text = input;
    LumFile::cleanTestData(text, false);
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        lumfuzz::check(c > 32 || (c == ' ' && i > 0 && text[i - 1] != ' '), "words are apart by one blank");
        run = c == ' ' ? 0 : run + 1;
        lumfuzz::check(run <= static_cast<std::size_t>(LumFile::kMaxTestRun), "no word is longer than its limit");
    }
    if (platform::isValidUtf8(input))
        lumfuzz::check(platform::isValidUtf8(text), "joining breaks no UTF-8 character");
    std::string again = text;
    LumFile::cleanTestData(again, false);
    lumfuzz::checkSameBytes(again, text, "joining a joined text changes nothing");
    lumfuzz::check(LumFile::getWordCount(text) >= 0, "a word count is never negative");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = lumfuzz::bytesOf(data, size);
    checkCleaned(input, false);
    checkCleaned(input, true);
    checkCleanedTest(input);
    std::string stripped = input;
    LumFile::stripTrailingBlanksCRLF(stripped);
    lumfuzz::check(stripped.find('\r') == std::string::npos, "no CR is left");
    lumfuzz::check(stripped.empty() || stripped.back() != '\n', "no LF ends the text");
    return 0;
}
