/*
 * Turns a game text's file into word records: load picks the list entry and reads its bytes,
 * parseText splits them into lines, and parseLine takes the sets out of each. One bad line rejects
 * the whole text, so a caller gets either a complete list with at least one item or nothing. Both
 * load and chosenName find the entry through chosenIndex, so a message names the entry that was
 * tried.
 */
#include "games/flash/FlashGameText.h"

#include "core/lists/LumCat.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/texts/GameTextFileList.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextLines.h"

namespace {

std::int32_t chosenIndex(const LumCat& list, const platform::MacRomanText& textFile)
{
    const std::int32_t found = GameTextFileList::findFileNameIn(list, textFile);
    // Index 0 needs a list with an entry in it, so both callers check the count first.
    return found < 0 ? 0 : found;
}

} // namespace

std::optional<GameWordRec> FlashGameText::parseLine(std::string_view line, int setCount)
{
    GameWordRec item;
    std::size_t at = 0;
    for (int set = 1; set <= setCount; ++set) {
        const std::size_t open = line.find('"', at);
        if (open == std::string_view::npos)
            return std::nullopt;
        const std::size_t close = line.find('"', open + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        // Mac Roman holds one character a byte, so a cut at the slot's size splits none.
        item.setTextField(set, platform::MacRomanText(line.substr(open + 1, close - open - 1)));
        // The search goes on behind the closing quote, so quotes pair up in order: in x"ab" "cd"
        // the first pair is at 1 and 4, and the search from 5 finds 6 and 9. Two quotes side by
        // side give an empty set, which is accepted.
        at = close + 1;
    }
    return item;
}

std::optional<std::vector<GameWordRec>> FlashGameText::parseText(std::string_view bytes, int setCount)
{
    const GameTextLines text = GameTextLines::split(bytes);
    if (text.outcome != GameTextLines::Outcome::Read) {
        text.tellTrouble();
        return std::nullopt;
    }
    std::vector<GameWordRec> items;
    items.reserve(text.lines.size());
    for (const std::string& line : text.lines) {
        std::optional<GameWordRec> item = parseLine(line, setCount);
        // A line without any quotes, an empty one too, fails here and drops the items read so far.
        if (!item)
            return std::nullopt; // the game's loading message says it
        items.push_back(*item);
    }
    if (items.empty())
        return std::nullopt; // a text without a single item cannot be played
    return items;
}

std::optional<std::vector<GameWordRec>> FlashGameText::load(
    const LumCat& list, const platform::MacRomanText& textFile, int setCount)
{
    if (list.count() == 0)
        return std::nullopt;
    const std::int32_t index = chosenIndex(list, textFile);
    const std::optional<std::string> bytes = GameTextFileUtils::readGameText(list.getFSRefAtIndex(index));
    if (!bytes) {
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kGameWordFileErr), {list.getStringAtIndex(index)}), 0, 2);
        return std::nullopt;
    }
    return parseText(*bytes, setCount);
}

std::string FlashGameText::chosenName(const LumCat& list, const platform::MacRomanText& textFile)
{
    return list.count() == 0 ? std::string() : list.getStringAtIndex(chosenIndex(list, textFile));
}
