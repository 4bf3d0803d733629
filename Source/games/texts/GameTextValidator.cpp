/*
 * Checks a game text against its game's line format and returns the first fault with a message and
 * a range to select. Editor text is converted to Mac Roman and cleaned, stored bytes are just
 * cleaned, and both then go through validateCleaned, which picks the checks by game number. A
 * structure check runs before the length or content check, and the quoted-set checks depend on
 * that order. Faults are found as positions in the cleaned bytes, so inSource moves them back to
 * the text the caller passed in.
 */
#include "games/texts/GameTextValidator.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextForm.h"
#include "platform/text/MacRoman.h"

#include <cstdio>
#include <vector>

namespace {

constexpr char kBlank = ' ';
constexpr char kLineEnd = '\n';
constexpr char kQuote = '"';

using Fault = std::optional<GameTextFault>;

// The range is half-open: end is one past the last selected character, and start equal to end
// selects nothing.
GameTextFault faultOf(std::string message, std::size_t start, std::size_t end, int severity = 2)
{
    return GameTextFault {std::move(message), severity, start, end};
}

// A printf-style message with one text: the offending line, word or set (Mac Roman bytes).
std::string withText(const char* format, std::string_view macRoman)
{
    const std::string text = platform::macRomanToUtf8(platform::MacRomanText(macRoman));
    // The first call measures and the second writes. The size passed there is one more than the
    // string's length because snprintf also writes a terminating zero, which lands on the string's
    // own terminator.
    const int size = std::snprintf(nullptr, 0, format, text.c_str());
    std::string out(static_cast<std::size_t>(size), '\0');
    std::snprintf(out.data(), out.size() + 1, format, text.c_str());
    return out;
}

// Works like withText, but the format must take the number (%d) before the text (%s), since the
// arguments are passed in that order.
std::string withLimit(const char* format, int limit, std::string_view macRoman)
{
    const std::string text = platform::macRomanToUtf8(platform::MacRomanText(macRoman));
    const int size = std::snprintf(nullptr, 0, format, limit, text.c_str());
    std::string out(static_cast<std::size_t>(size), '\0');
    std::snprintf(out.data(), out.size() + 1, format, limit, text.c_str());
    return out;
}

struct Line {
    std::size_t start;
    std::size_t end; // at the line end or the end of the text
};

// Yields at least one line, even for an empty text. "ab\nc" gives {0, 2} and {3, 4}: the line end
// belongs to neither range. A line end at the very end would add an empty last line, which
// cleaning prevents by stripping it.
std::vector<Line> linesOf(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(kLineEnd, start);
        if (end == std::string_view::npos) {
            lines.push_back({start, text.size()});
            return lines;
        }
        lines.push_back({start, end});
        start = end + 1;
    }
}

// --- Eye-Span and Eye-Span Comprehension: a fixed number of words a line ---

Fault checkWordCounts(std::string_view text, int words)
{
    // Words are counted through the blanks between them: "a b c d" has 3 blanks for 4 words. An
    // empty line between others has 0 blanks and so is reported as having too few words.
    const int blanksAllowed = words - 1;
    for (const Line& line : linesOf(text)) {
        const std::string_view shown = text.substr(line.start, line.end - line.start);
        int blanks = 0;
        for (std::size_t i = line.start; i < line.end; ++i) {
            if (text[i] != kBlank)
                continue;
            if (++blanks > blanksAllowed)
                return faultOf(words == 4 ? withText("Line contains more than 4 words:\n\n%s", shown)
                                          : withText("Line contains more than 5 words:\n\n%s", shown),
                    line.start, line.end);
        }
        if (blanks < blanksAllowed)
            return faultOf(words == 4 ? withText("Line contains fewer than 4 words:\n\n%s", shown)
                                      : withText("Line contains fewer than 5 words:\n\n%s", shown),
                line.start, line.end);
    }
    return std::nullopt;
}

// A word is a run of characters other than blank and line end.
Fault checkWordLengths(std::string_view text, std::size_t limit, bool selectWholeWord)
{
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == kBlank || text[at] == kLineEnd) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && text[end] != kBlank && text[end] != kLineEnd)
            ++end;
        // With a limit of 12, a 13-character word at 5 to 18 is a fault. It selects 5 to 18 when
        // the whole word is wanted, otherwise 17 to 18, its last character.
        if (end - at > limit)
            return faultOf(
                withLimit("Words can only be %d characters:\n\n%s", static_cast<int>(limit), text.substr(at, end - at)),
                selectWholeWord ? at : end - 1, end);
        at = end;
    }
    return std::nullopt;
}

// --- Tachistoscope and Flash Card: quoted sets ---

std::string formatMessage(int sets, std::string_view line)
{
    return sets == 4
        ? withText("Format error:\n\n%s.  Make sure there are 4 sets of text surrounded by double quotes.", line)
        : withText("Format error:\n\n%s.  Make sure there are 6 sets of text surrounded by double "
                   "quotes.\n\nNote: 2nd test set can be empty (no text between double quotes).",
            line);
}

std::string tooFewSetsMessage(int sets, std::string_view line)
{
    return sets == 4 ? withText("Line contains fewer than 4 text sets (surrounded by double quotes):\n\n%s", line)
                     : withText("Line contains fewer than 6 text sets (surrounded by double quotes):\n\n%s.\n\nNote: "
                                "2nd text set can be empty (no text between double quotes).",
                         line);
}

// Numbers the quotes of a line from 1, so odd ones open a set and even ones close it, and judges
// each by its neighbours. For 4 sets, quote 1 must start the line and quote 8 must end it. A stray
// quote inside a set shifts the numbering: in "a"b" the second quote is taken as a closing one and
// fails because no blank follows it.
Fault checkSetStructure(std::string_view text, int sets)
{
    const int quotesAllowed = 2 * sets;
    for (const Line& line : linesOf(text)) {
        const std::string_view shown = text.substr(line.start, line.end - line.start);
        int quotes = 0;
        for (std::size_t i = line.start; i < line.end; ++i) {
            if (text[i] != kQuote)
                continue;
            ++quotes;
            const bool atLineStart = i == line.start;
            // The bounds tests here and in blankAfter keep the lookups inside the line, so a
            // neighbouring line's characters cannot count.
            const bool blankBefore = i > line.start && text[i - 1] == kBlank;
            const bool blankAfter = i + 1 < line.end && text[i + 1] == kBlank;
            const bool endsLine = i + 1 == line.end;
            bool good;
            // The first and last quotes are tested before the odd and even rule because they stand
            // at the line's edges, where no blank is next to them.
            if (quotes == 1)
                good = atLineStart;
            else if (quotes == quotesAllowed)
                good = endsLine;
            else if (quotes > quotesAllowed)
                good = false;
            else if (quotes % 2 == 0)
                good = blankAfter; // a closing quote before the last
            else
                good = blankBefore; // an opening quote after the first
            if (!good)
                return faultOf(formatMessage(sets, shown), line.start, line.end);
        }
        // A line without quotes, an empty one included, arrives here with a count of 0.
        if (quotes < quotesAllowed)
            return faultOf(tooFewSetsMessage(sets, shown), line.start, line.end);
    }
    return std::nullopt;
}

// Also true for an empty string, so callers test for empty first to give that case its own
// message.
bool allBlanks(std::string_view s)
{
    return s.find_first_not_of(kBlank) == std::string_view::npos;
}

// Both positions are those of the quotes themselves, so the content starts at open + 1 and is
// close - open - 1 bytes long, which is 0 for an empty set.
struct QuotedSet {
    int number; // 1 for the first set of its line
    std::size_t open; // position of the opening quote
    std::size_t close; // position of the closing quote
};

// The sets of a text whose structure passed, in text order.
std::vector<QuotedSet> setsOf(std::string_view text)
{
    std::vector<QuotedSet> sets;
    for (const Line& line : linesOf(text)) {
        int quotes = 0;
        std::size_t open = 0;
        for (std::size_t i = line.start; i < line.end; ++i) {
            if (text[i] != kQuote)
                continue;
            // The pairing relies on checkSetStructure having passed. Quotes 3 and 4 of a line give
            // set 2, as 4 / 2 is 2.
            if (++quotes % 2 == 1)
                open = i;
            else
                sets.push_back({quotes / 2, open, i});
        }
    }
    return sets;
}

// Selects the one character at the given position, which for the set checks is the closing quote.
GameTextFault errorKeyFault(const char* key, std::size_t at)
{
    return faultOf(LumAlert::errorText(key), at, at + 1);
}

// Length is tested before content, so 31 blanks are reported as too long rather than as blank. The
// limit counts the characters between the quotes, while the message shows the set with its quotes.
Fault checkTachistoscopeSets(std::string_view text)
{
    for (const QuotedSet& set : setsOf(text)) {
        const std::string_view inside = text.substr(set.open + 1, set.close - set.open - 1);
        const std::string_view quoted = text.substr(set.open, set.close - set.open + 1);
        if (inside.size() >= 31)
            return faultOf(withLimit("Words can only be %d characters:\n\n%s", 30, quoted), set.close, set.close + 1);
        if (inside.empty())
            return faultOf("Empty text set.", set.close, set.close + 1);
        if (allBlanks(inside))
            return errorKeyFault(ErrorKeys::kBlankTextSetErr, set.close);
    }
    return std::nullopt;
}

Fault checkFlashCardSets(std::string_view text)
{
    for (const QuotedSet& set : setsOf(text)) {
        const std::string_view inside = text.substr(set.open + 1, set.close - set.open - 1);
        const std::string_view quoted = text.substr(set.open, set.close - set.open + 1);
        if (set.number <= 2 && inside.size() >= 61)
            return faultOf(
                withLimit("Text fields 1-2 can only be %d characters:\n\n%s", 60, quoted), set.close, set.close + 1);
        if (set.number >= 3 && inside.size() >= 31)
            return faultOf(
                withLimit("Text fields 3-6 can only be %d characters:\n\n%s", 30, quoted), set.close, set.close + 1);
        // Skipped after the length tests, so the second set is still held to 60 characters but may
        // be empty or all blanks.
        if (set.number == 2)
            continue; // the second set may be empty
        if (inside.empty())
            return errorKeyFault(ErrorKeys::kNoText, set.close);
        if (allBlanks(inside))
            return errorKeyFault(ErrorKeys::kBlankTextSetErr, set.close);
    }
    return std::nullopt;
}

// Positions of a fault found in the cleaned bytes, moved to the characters they came from.
Fault inSource(Fault fault, const CleanedGameText& cleaned, std::size_t sourceLength)
{
    if (fault) {
        // Both ends are mapped through the origins, so characters dropped in between fall inside
        // the selection. In "a b \nx" the cleaned first line is 0 to 3; position 3 is the line
        // end, which came from 4, so 0 to 4 is selected, trailing blank included.
        fault->selectionStart = cleaned.sourcePosition(fault->selectionStart, sourceLength);
        fault->selectionEnd = cleaned.sourcePosition(fault->selectionEnd, sourceLength);
    }
    return fault;
}

} // namespace

std::optional<GameTextFault> GameTextValidator::validateCleaned(std::int32_t game, const platform::MacRomanText& text)
{
    // The checks walk the bytes: Mac Roman has one a character.
    const std::string_view cleaned = text.bytes();
    if (!GameTextFileUtils::isGameNumber(game))
        return faultOf(LumAlert::errorText(ErrorKeys::kNoText), 0, 0); // no game, no format a text could meet
    // A text of nothing but blanks and line ends is also empty once cleaned. Game 1 reports this
    // with severity 1, the others with 2.
    if (cleaned.empty())
        return faultOf(LumAlert::errorText(ErrorKeys::kNoText), 0, 0, game == 1 ? 1 : 2);
    switch (game) {
    case 1:
        if (auto f = checkWordCounts(cleaned, 4))
            return f;
        return checkWordLengths(cleaned, 12, true);
    case 2:
        if (auto f = checkWordCounts(cleaned, 5))
            return f;
        return checkWordLengths(cleaned, 12, false);
    case 3:
        if (auto f = checkSetStructure(cleaned, 4))
            return f;
        return checkTachistoscopeSets(cleaned);
    case 4:
        if (auto f = checkSetStructure(cleaned, 6))
            return f;
        return checkFlashCardSets(cleaned);
    // Numbers outside the games were turned away above, so this branch serves game 5, which has no
    // rule on words per line.
    default:
        return checkWordLengths(cleaned, 40, false);
    }
}

std::optional<GameTextFault> GameTextValidator::validateText(std::int32_t game, std::string_view utf8)
{
    std::string unconvertible;
    const std::optional<platform::MacRomanText> macRoman = GameTextForm::toMacRoman(utf8, &unconvertible);
    if (!macRoman) {
        // Conversion stopped at the first character it could not convert, so the first occurrence
        // is the one meant. find gives a byte offset, and the loop turns it into a character index
        // by skipping continuation bytes: after one two-byte character, offset 2 becomes 1.
        const std::size_t at = utf8.find(unconvertible);
        std::size_t start = 0; // in characters
        for (std::size_t i = 0; i < at; ++i)
            start += (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 ? 1 : 0;
        return faultOf(formatWithStrings(LumAlert::errorText(ErrorKeys::kGameTextCharacterErr), {unconvertible}), start,
            start + 1);
    }
    const CleanedGameText cleaned = GameTextForm::clean(*macRoman);
    // The Mac Roman size equals the number of characters in the editor's text, so it is the right
    // upper bound for positions; the UTF-8 byte count could be larger.
    return inSource(validateCleaned(game, cleaned.text), cleaned, macRoman->size());
}

std::optional<GameTextFault> GameTextValidator::validateStored(std::int32_t game, std::string_view storedBytes)
{
    // A file's bytes are Mac Roman text.
    const CleanedGameText cleaned = GameTextForm::clean(platform::MacRomanText(storedBytes));
    // Positions refer to the stored bytes, with carriage returns counted: in "a\r\nb" the b is at
    // 2 when cleaned and at 3 here.
    return inSource(validateCleaned(game, cleaned.text), cleaned, storedBytes.size());
}
