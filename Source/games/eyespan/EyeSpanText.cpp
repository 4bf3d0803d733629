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
    Parsed parsed;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t cr = bytes.find('\r', start);
        const std::size_t end = cr == std::string_view::npos ? bytes.size() : cr;
        if (end - start > kMaxLineBytes) {
            parsed.outcome = Outcome::LineTooLong;
            return parsed;
        }
        if (cr == std::string_view::npos)
            break; // the file ends inside a line: that line is no item
        if (cr + 1 >= bytes.size()) {
            parsed.outcome = Outcome::ReadError; // the LF after the CR is missing
            return parsed;
        }
        if (cr == start)
            break; // an empty line ends the items
        parsed.items.push_back(itemOf(bytes.substr(start, cr - start), wordsPerLine));
        start = cr + 2; // the byte after the CR (the LF) is dropped
    }
    return parsed;
}

GameWordRec EyeSpanText::itemOf(std::string_view line, int wordsPerLine)
{
    GameWordRec item;
    std::size_t start = 0;
    for (int field = 1; field <= wordsPerLine && start <= line.size(); ++field) {
        const std::size_t space = field < wordsPerLine ? line.find(' ', start) : std::string_view::npos;
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        item.setTextField(field, line.substr(start, end - start));
        if (space == std::string_view::npos)
            break; // a line with too few spaces leaves its last words empty
        start = space + 1;
    }
    return item;
}

bool EyeSpanText::loadWords(
    const LumCat& texts, const char* textFile, int wordsPerLine, std::vector<GameWordRec>& items)
{
    items.clear();
    if (texts.count() == 0)
        return false; // the game's loading error tells it
    const std::int32_t found = GameTextFileList::findFileNameIn(texts, textFile);
    const int index = found < 0 ? 0 : found;
    const std::optional<std::string> bytes = GameTextFileUtils::readGameText(texts.getFSRefAtIndex(index));
    if (!bytes) {
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kGameWordFileErr), {texts.getStringAtIndex(index)}), 0, 2);
        return false;
    }
    Parsed parsed = parse(*bytes, wordsPerLine);
    switch (parsed.outcome) {
    case Outcome::LineTooLong:
        LumAlert::errorMessage(ErrorKeys::kGameLineLengthErr, 0, 2);
        return false;
    case Outcome::ReadError: {
        std::string text = kReadErrorFormat;
        text.replace(text.find("%d"), 2, std::to_string(kEndOfFileErr));
        LumAlert::message(text, 0, 2);
        return false;
    }
    case Outcome::Loaded:
        break;
    }
    items = std::move(parsed.items);
    return !items.empty(); // a text without items cannot be played
}
