/*
 * Fills an options record in layers: the text, colours and sound when defaults are asked for, then
 * base values common to all games, then the preset of the game and level. Game 5 takes no preset;
 * its flash time is worked out from the word and line counts of its text. Validation replaces a
 * whole incomplete record through the same path, while repair fills a scratch copy and takes over
 * just the times that are below 1.
 */
#include "games/records/GameOptions.h"

#include "core/lists/LumCat.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "games/records/GameVals.h"
#include "games/texts/GameTextFileList.h"
#include "games/texts/GameTextFileUtils.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace {

// The values every game and level starts from.
constexpr std::int16_t kBaseHeight = 1;
constexpr std::int32_t kBaseQuestionType = 1;
constexpr std::uint8_t kBaseRepeatWrongAnswers = 0;
constexpr std::int32_t kBaseTextPosition = 1;
constexpr std::int32_t kBaseWidth = 2;
constexpr std::int16_t kBaseNumWords = 2;
constexpr std::int32_t kBaseFlashTime = 1000;
constexpr std::int32_t kBaseDelayTime = 1000;

constexpr int kPresetCount = kLastPresetLevel;

// Eye-Span and Eye-Span Comprehension: the spread grows with the level.
constexpr std::int16_t kEyeSpanWords[kPresetCount] = {2, 2, 2, 3, 3, 3, 3, 4, 4, 4};
constexpr std::int16_t kEyeSpanCompWords[kPresetCount] = {3, 3, 3, 3, 3, 4, 4, 4, 4, 4};
constexpr std::int32_t kEyeSpanWidth[kPresetCount] = {2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
constexpr std::int16_t kEyeSpanHeight[kPresetCount] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5};
constexpr std::int32_t kTachistoscopeFlash[kPresetCount] = {250, 239, 228, 217, 205, 194, 183, 172, 161, 150};

// Eye-Span's flash and pause shorten by 22 ms a level, and end at 800 ms.
std::int32_t eyeSpanTime(int level)
{
    // Level 9 gives 1000 - 22 * 8 = 824. The formula would give 802 at level 10, so that level is
    // set apart to end on the round 800.
    return level == kLastPresetLevel ? 800 : 1000 - 22 * (level - 1);
}

std::int32_t eyeSpanCompFlash(int level)
{
    // Level 9 gives 4000 - 222 * 8 = 2224; level 10 would come to 2002 and is set to 2000.
    return level == kLastPresetLevel ? 2000 : 4000 - 222 * (level - 1);
}

void setText(GameOptionsRec& rec, const char* name)
{
    rec.textFile.setText(platform::MacRomanText(name));
}

void applyPreset(std::int32_t game, int level, GameOptionsRec& rec)
{
    // The level must be 1 to 10, since the tables hold ten entries and level 11 would read past
    // them; getValues checks this before the call.
    const int i = level - 1;
    switch (game) {
    case 1:
        rec.flashTime = rec.delayTime = eyeSpanTime(level);
        rec.numWordsToFlash = kEyeSpanWords[i];
        rec.width = kEyeSpanWidth[i];
        rec.height = kEyeSpanHeight[i];
        break;
    case 2:
        rec.flashTime = eyeSpanCompFlash(level);
        rec.delayTime = eyeSpanTime(level);
        rec.numWordsToFlash = kEyeSpanCompWords[i];
        rec.width = kEyeSpanWidth[i];
        rec.height = kEyeSpanHeight[i];
        break;
    case 3:
        rec.flashTime = kTachistoscopeFlash[i];
        // Below level 6 nothing is written here, so the base values 1 and 1 have to be in the
        // record already.
        if (level >= 6) {
            rec.questionType = 2;
            rec.textPosition = 2;
        }
        break;
    case 4:
        // Falls evenly from 995 at level 1 to 500 at level 10.
        rec.flashTime = 995 - 55 * (level - 1);
        rec.repeatWrongAnswers = level <= 8 ? 1 : 0;
        if (level >= 6)
            rec.questionType = 2;
        break;
    default:
        break;
    }
}

} // namespace

const char* GameOptions::defaultTextName(std::int32_t game)
{
    switch (game) {
    case 1:
    case 2:
    case 3:
        return "# Game Text 1";
    case 4:
        return "# 01 - US State Capitals 1";
    case 5:
        return "# Reading 1";
    default:
        return "";
    }
}

void GameOptions::getDefaultsForGame(std::int32_t game, std::int32_t level, GameOptionsRec& rec, const LumCat& list)
{
    getValues(game, level, rec, list, true);
}

void GameOptions::getValuesForGame(std::int32_t game, std::int32_t level, GameOptionsRec& rec, const LumCat& list)
{
    getValues(game, level, rec, list, false);
}

void GameOptions::getValues(
    std::int32_t game, std::int32_t level, GameOptionsRec& rec, const LumCat& list, bool isDefault)
{
    if (isDefault) {
        setText(rec, defaultTextName(game));
        rec.colors = 1;
        rec.bEnableSound = 1;
    }
    // A level outside 1 to 11 would index past the win counts.
    rec.gamelevel = clampGameLevel(level);
    // The base values go in before any preset, because a preset writes only some of the fields.
    // Without them a game 3 record going from level 6 to level 5 would keep question type 2 and
    // text position 2.
    rec.height = kBaseHeight;
    rec.questionType = kBaseQuestionType;
    rec.repeatWrongAnswers = kBaseRepeatWrongAnswers;
    rec.textPosition = kBaseTextPosition;
    rec.width = kBaseWidth;
    rec.numWordsToFlash = kBaseNumWords;
    rec.flashTime = kBaseFlashTime;
    rec.delayTime = kBaseDelayTime;

    // The time depends on the text name and the level, so both must be settled by this point.
    if (game == 5) {
        calculateGameFiveFlashTimeFromGameOptions(rec, list);
        return;
    }
    if (rec.gamelevel <= kLastPresetLevel)
        applyPreset(game, rec.gamelevel, rec);
}

void GameOptions::validateOptionsForGame(std::int32_t game, std::int32_t level, GameOptionsRec& rec, const LumCat& list)
{
    // One missing value costs all the options, the chosen text included, and the level becomes the
    // one passed in.
    if (!rec.textFile.empty() && rec.gamelevel != 0 && rec.textPosition != 0 && rec.questionType != 0)
        return;
    getDefaultsForGame(game, level, rec, list);
}

void GameOptions::repairOptionsForGame(std::int32_t game, GameOptionsRec& rec, const LumCat& list)
{
    rec.textFile.setText(rec.textFile.text()); // cut before the field's last byte
    rec.gamelevel = clampGameLevel(rec.gamelevel);
    if (rec.flashTime >= 1 && rec.delayTime >= 1)
        return;
    // getValuesForGame also resets the layout and question style, so it works on a copy and the
    // player's own settings survive. The copy carries the text name that game 5 needs for its
    // time.
    GameOptionsRec preset = rec;
    getValuesForGame(game, rec.gamelevel, preset, list);
    if (rec.flashTime < 1)
        rec.flashTime = preset.flashTime;
    if (rec.delayTime < 1)
        rec.delayTime = preset.delayTime;
}

void GameOptions::calculateGameFiveFlashTimeFromGameOptions(GameOptionsRec& rec, const LumCat& list)
{
    // The level sets a range of speeds and the line length picks a point in it: level 1 runs from
    // 200 in steps of 100 / 11 = 9, level 11 from 530 in steps of 430 / 11 = 39.
    const std::int32_t steps = clampGameLevel(rec.gamelevel) - 1;
    const std::int32_t base = 200 + 33 * steps; // words per minute
    const std::int32_t top = 300 + 66 * steps;
    const std::int32_t step = (top - base) / 11;

    std::int32_t words = 0;
    std::int32_t lineEnds = 0;
    (void)getNumWords(words, lineEnds, rec, list);
    // A text on one line has no line end; it is still one line.
    const std::int32_t lines = std::max<std::int32_t>(lineEnds, 1);
    const std::int32_t wordsPerLine = words / lines;
    // One word a line gives 0, twelve give 11, and longer lines stay at 11.
    std::int32_t k = 0;
    if (wordsPerLine > 12)
        k = 11;
    else if (wordsPerLine >= 1)
        k = wordsPerLine - 1;
    // With 300 words on 30 lines at level 1, k is 9 and wpm 200 + 9 * 9 = 281. The division below
    // then works in hundredths of a word per second: 28100 / 60 = 468, and 30000 / 468 = 64
    // seconds.
    const std::int32_t wpm = base + k * step;
    // Whole seconds; a 64-bit product, since a planted text may hold millions of words.
    const std::int64_t seconds = (std::int64_t {words} * 100) / ((wpm * 100) / 60);
    // The upper bound is the largest whole number of seconds that fits 32 bits, 2147483000 ms, so
    // the cast below cannot overflow. An empty text gives 0 seconds and is raised to the minimum.
    const std::int64_t ms = std::clamp<std::int64_t>(
        seconds * 1000, kMinSearchTime, std::int64_t {std::numeric_limits<std::int32_t>::max()} / 1000 * 1000);
    rec.flashTime = static_cast<std::int32_t>(ms);
}

bool GameOptions::getNumWords(
    std::int32_t& words, std::int32_t& lineEnds, const GameOptionsRec& rec, const LumCat& list)
{
    // The time calculation sets both counts to 0 before it calls, so an empty list leads to the
    // shortest time.
    if (list.count() == 0)
        return true;
    const std::int32_t found = GameTextFileList::findFileNameIn(list, rec.textFile.text());
    // Entry 0 exists for the fallback, because an empty list has already returned.
    const int index = found < 0 ? 0 : found;

    words = 0;
    lineEnds = 0;
    const std::optional<std::string> text = GameTextFileUtils::readGameText(list.getFSRefAtIndex(index));
    if (!text) {
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kGameWordFileErr), {list.getStringAtIndex(index)}), 0, 2);
        return false;
    }
    countWordsAndLineEnds(*text, words, lineEnds);
    return true;
}

void GameOptions::countWordsAndLineEnds(const std::string& text, std::int32_t& words, std::int32_t& lineEnds)
{
    words = 0;
    lineEnds = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r') {
            ++lineEnds;
            // A CR as the last byte moves i one past the size, which the loop's < test still ends.
            i += 2; // the LF of the pair, whatever it is
        } else if (c == ' ') {
            ++i;
        } else {
            // A word is any run of bytes up to a space or CR, so punctuation and tabs belong to
            // it: "a b", CR, LF, "c" counts 3 words and 1 line end.
            ++words;
            while (i < text.size() && text[i] != ' ' && text[i] != '\r')
                ++i;
        }
    }
}
