/*
 * Turns the bytes of a game text into items, one for each line. loadWords chooses the file, reads
 * it, has GameTextLines split it and passes each line to itemOf, while parse does the same from
 * bytes in memory and returns the outcome without telling the player.
 */
#include "games/eyespan/EyeSpanText.h"

#include "core/lists/LumCat.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/texts/GameTextFileList.h"
#include "games/texts/GameTextFileUtils.h"

#include <optional>
#include <string>

EyeSpanText::Parsed EyeSpanText::parse(std::string_view bytes, int wordsPerLine)
{
    const GameTextLines text = GameTextLines::split(bytes, GameTextLines::ZeroBytes::Kept);
    Parsed parsed;
    parsed.outcome = text.outcome;
    for (const std::string& line : text.lines)
        parsed.items.push_back(itemOf(line, wordsPerLine));
    return parsed;
}

GameWordRec EyeSpanText::itemOf(std::string_view line, int wordsPerLine)
{
    GameWordRec item;
    std::size_t start = 0;
    // The start may equal the line's size, as after a space at the end, and substr then gives an
    // empty word; beyond that it would throw.
    for (int field = 1; field <= wordsPerLine && start <= line.size(); ++field) {
        // The last field does not look for a space and takes the rest: "a b c" with two words
        // gives "a" and "b c". Two spaces in a row make an empty word between them.
        const std::size_t space = field < wordsPerLine ? line.find(' ', start) : std::string_view::npos;
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        item.setTextField(field, platform::MacRomanText(line.substr(start, end - start)));
        if (space == std::string_view::npos)
            break; // a line with too few spaces leaves its last words empty
        start = space + 1;
    }
    return item;
}

bool EyeSpanText::loadWords(
    const LumCat& texts, const platform::MacRomanText& textFile, int wordsPerLine, std::vector<GameWordRec>& items)
{
    // Cleared first, so that every failure below leaves no items of an earlier text.
    items.clear();
    if (texts.count() == 0)
        return false; // the game's loading error tells it
    const std::int32_t found = GameTextFileList::findFileNameIn(texts, textFile);
    // An unknown name falls back to the first entry, which exists because an empty list has
    // already returned.
    const int index = found < 0 ? 0 : found;
    const std::optional<std::string> bytes = GameTextFileUtils::readGameText(texts.getFSRefAtIndex(index));
    if (!bytes) {
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kGameWordFileErr), {texts.getStringAtIndex(index)}), 0, 2);
        return false;
    }
    const GameTextLines text = GameTextLines::split(*bytes, GameTextLines::ZeroBytes::Kept);
    // One bad line rejects the whole text; none of its items are kept.
    if (text.outcome != Outcome::Read) {
        text.tellTrouble();
        return false;
    }
    for (const std::string& line : text.lines)
        items.push_back(itemOf(line, wordsPerLine));
    return !items.empty(); // a text without items cannot be played
}
