/*
 * Converts a game's options record into the values shown by the options sheet's controls and back
 * again. Preparing the sheet copies the record and the text list, then fills the controls. Level,
 * default and text choices build a scratch record from the current controls, have it recalculated
 * and show the result. Reading back starts from the kept record, so fields without a control
 * survive. For game 5 the time field is in seconds while the record stays in milliseconds, so the
 * exact time is remembered beside the field.
 */
#include "games/machine/GameOptionsPresenter.h"

#include "games/records/GameOptions.h"
#include "games/records/GameVals.h"
#include "games/texts/GameTextFileList.h"
#include "games/texts/GameTextFileUtils.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

using C = GameOptionControl;

constexpr bool isSearchScan(std::int32_t game)
{
    return game == 5;
}

// The detail controls each game leaves hidden.
bool hiddenFor(std::int32_t game, GameOptionControl control)
{
    auto among = [control](std::initializer_list<GameOptionControl> list) {
        return std::find(list.begin(), list.end(), control) != list.end();
    };
    switch (game) {
    case 1:
    case 2:
        return among({C::QuestionTypeText, C::QuestionTypeMenu, C::FlashTextPositionText, C::FlashTextPositionMenu,
            C::RepeatWrongAnswerButton, C::AnswerTimeText});
    case 3:
        return among({C::RepeatWrongAnswerButton, C::AnswerTimeText, C::HeightText, C::HeightMenu, C::WidthText,
            C::WidthMenu, C::NumWordsToFlashText, C::NumWordsToFlashMenu, C::DelayResetTimeText, C::DelayResetTimeEdit,
            C::DelayResetTimeStepper});
    case 4:
        return among({C::AnswerTimeText, C::HeightText, C::HeightMenu, C::WidthText, C::WidthMenu,
            C::NumWordsToFlashText, C::NumWordsToFlashMenu, C::DelayResetTimeText, C::DelayResetTimeEdit,
            C::DelayResetTimeStepper, C::FlashTextPositionText, C::FlashTextPositionMenu});
    case 5:
        return among({C::FlashAnswerTimeText, C::RepeatWrongAnswerButton, C::HeightText, C::HeightMenu, C::WidthText,
            C::WidthMenu, C::NumWordsToFlashText, C::NumWordsToFlashMenu, C::DelayResetTimeText, C::DelayResetTimeEdit,
            C::DelayResetTimeStepper, C::FlashTextPositionText, C::FlashTextPositionMenu, C::QuestionTypeText,
            C::QuestionTypeMenu});
    default:
        return false;
    }
}

} // namespace

// The game number and list must be stored before setGameOptions, which uses them to pick the time
// unit and find the text.
void GameOptionsPresenter::initializeGame(std::int32_t game, const GameOptionsRec& options, const LumCat& list)
{
    m_bDone = false;
    m_nGameNumber = game;
    m_pTextFileList = list;
    mTextNames.clear();
    // Names keep the list's order, so a menu position doubles as the index that getGameOptions
    // reads with.
    for (int i = 0; i < list.count(); ++i)
        mTextNames.push_back(list.getStringAtIndex(i));
    mOptions = options;
    setGameOptions(options);
}

void GameOptionsPresenter::setGameOptions(const GameOptionsRec& options)
{
    const int level = options.gamelevel;
    enableChallengeBox(level == kChallengeLevel);

    if (isSearchScan(m_nGameNumber))
        showSearchTime(options.flashTime);
    else
        mControls.flashField = options.flashTime;
    mControls.delayField = options.delayTime;

    if (level == kChallengeLevel) {
        mControls.custom = true;
        mControls.levelCell = 0;
    } else {
        mControls.custom = false;
        // A level outside 1 to 10 selects no button.
        mControls.levelCell = level >= kFirstGameLevel && level <= kLastPresetLevel ? level : 0;
    }

    // Values out of range fall back to a valid item: 3 words gives item 1, while 7 words gives
    // item 0, which reads back as 2.
    const int words = options.numWordsToFlash;
    mControls.numWordsToFlashItem = words >= 2 && words <= 4 ? words - 2 : 0;
    mControls.widthItem = options.width == 1 ? 0 : options.width == 2 ? 1 : 2;
    mControls.heightItem = std::clamp<int>(options.height - 1, 0, 4);
    mControls.screenColorItem = options.colors == 1 ? 0 : 1;
    mControls.enableSound = options.bEnableSound != 0;
    // A negative search result, for a name not in the list, selects the first text.
    mControls.textItem = std::max(GameTextFileList::findFileNameIn(m_pTextFileList, options.textFile.text()), 0);
    mControls.textPositionItem = options.textPosition == 1 ? 0 : 1;
    mControls.repeatWrongAnswers = options.repeatWrongAnswers != 0;
    mControls.questionTypeItem = options.questionType == 1 ? 0 : 1;
}

// Writes hidden and locked controls too, so their values must be valid for every game.
void GameOptionsPresenter::getGameOptions(GameOptionsRec& options) const
{
    // A field of 45 becomes 45000 ms, unless a longer computed time is still being kept.
    if (isSearchScan(m_nGameNumber))
        options.flashTime = keepsComputedSearchTime() ? mShownSearchTime : mControls.flashField * 1000;
    else
        options.flashTime = mControls.flashField;
    options.delayTime = mControls.delayField;
    options.colors = mControls.screenColorItem == 0 ? 1 : 2;
    options.numWordsToFlash = static_cast<std::int16_t>(mControls.numWordsToFlashItem + 2);
    options.width = mControls.widthItem == 0 ? 1 : mControls.widthItem == 1 ? 2 : 3;
    options.height = static_cast<std::int16_t>(mControls.heightItem + 1);
    options.questionType = mControls.questionTypeItem == 0 ? 1 : 2;
    options.textPosition = mControls.textPositionItem == 0 ? 1 : 2;
    options.repeatWrongAnswers = mControls.repeatWrongAnswers ? 1 : 0;
    options.bEnableSound = mControls.enableSound ? 1 : 0;
    // With an empty list or an item out of range, the record keeps the text name it came with.
    if (mControls.textItem >= 0 && mControls.textItem < m_pTextFileList.count()) {
        char name[kMaxGameTextNameBytes + 1] = {};
        (void)m_pTextFileList.getCString(name, sizeof name, mControls.textItem);
        options.textFile.setText(platform::MacRomanText(name));
    }
    // When neither Custom nor a level button is selected, the record's level stays unchanged.
    if (mControls.custom)
        options.gamelevel = kChallengeLevel;
    else if (mControls.levelCell >= kFirstGameLevel)
        options.gamelevel = static_cast<std::int16_t>(mControls.levelCell);
}

GameOptionsRec GameOptionsPresenter::gameOptions() const
{
    GameOptionsRec options = mOptions;
    getGameOptions(options);
    return options;
}

bool GameOptionsPresenter::isShown(GameOptionControl control) const
{
    return !hiddenFor(m_nGameNumber, control);
}

std::int32_t GameOptionsPresenter::flashMin() const
{
    return isSearchScan(m_nGameNumber) ? kSearchSecondsMin : kFlashMin;
}

std::int32_t GameOptionsPresenter::flashMax() const
{
    return isSearchScan(m_nGameNumber) ? kSearchSecondsMax : kFlashMax;
}

void GameOptionsPresenter::levelButton(int level)
{
    if (level < kFirstGameLevel || level > kLastPresetLevel)
        return;
    // Starting from the current controls carries the chosen text, colours and sound into the
    // preset.
    GameOptionsRec scratch = gameOptions();
    GameOptions::getValuesForGame(m_nGameNumber, level, scratch, m_pTextFileList);
    setGameOptions(scratch);
    mControls.custom = false;
    enableChallengeBox(false);
}

// The values of the last preset stay in the controls as the starting point for editing.
void GameOptionsPresenter::customButton()
{
    mControls.levelCell = 0;
    mControls.custom = true;
    enableChallengeBox(true);
}

void GameOptionsPresenter::setDefaults()
{
    GameOptionsRec scratch = gameOptions();
    GameOptions::getDefaultsForGame(m_nGameNumber, kFirstGameLevel, scratch, m_pTextFileList);
    setGameOptions(scratch);
}

void GameOptionsPresenter::gameTextMenu(int item)
{
    // Must be set first, because gameOptions takes the text name for the calculation from this
    // item.
    mControls.textItem = item;
    if (!isSearchScan(m_nGameNumber))
        return;
    GameOptionsRec scratch = gameOptions();
    GameOptions::calculateGameFiveFlashTimeFromGameOptions(scratch, m_pTextFileList);
    showSearchTime(scratch.flashTime);
}

void GameOptionsPresenter::flashAnswerStepper(int steps)
{
    const std::int32_t step = isSearchScan(m_nGameNumber) ? kSearchSecondsStep : kFlashStep;
    // Negative steps count down. A kept search time showing 95 seconds drops straight to 60 on any
    // single step down.
    mControls.flashField = std::clamp(mControls.flashField + steps * step, flashMin(), flashMax());
    mFlashEdited = true;
}

void GameOptionsPresenter::delayResetStepper(int steps)
{
    mControls.delayField = std::clamp(mControls.delayField + steps * kDelayStep, kDelayMin, kDelayMax);
}

void GameOptionsPresenter::flashAnswerEdit(std::int32_t value)
{
    // Marking an unchanged value as an edit would discard a kept search time and cut it to 60
    // seconds.
    if (value == mControls.flashField)
        return;
    mControls.flashField = std::clamp(value, flashMin(), flashMax());
    mFlashEdited = true;
}

void GameOptionsPresenter::delayResetEdit(std::int32_t value)
{
    mControls.delayField = std::clamp(value, kDelayMin, kDelayMax);
}

void GameOptionsPresenter::validateValues()
{
    if (keepsComputedSearchTime())
        return;
    mControls.flashField = std::clamp(mControls.flashField, flashMin(), flashMax());
}

// The delay is clamped here as well because setGameOptions loads it from the record without
// checking its bounds.
void GameOptionsPresenter::okButton()
{
    m_bDone = true;
    validateValues();
    mControls.delayField = std::clamp(mControls.delayField, kDelayMin, kDelayMax);
}

// Division drops the fraction: 45700 ms shows as 45 and reads back as 45000, whereas 95500 ms
// shows as 95 and reads back exactly while unedited.
void GameOptionsPresenter::showSearchTime(std::int32_t milliseconds)
{
    mShownSearchTime = milliseconds;
    mControls.flashField = milliseconds / 1000;
    mFlashEdited = false;
}

// The limit itself is not kept: 60000 ms goes through the field, 60500 ms is returned as it was.
bool GameOptionsPresenter::keepsComputedSearchTime() const
{
    // A long text's search time is worth more than the field's top; typing or stepping ends that.
    return isSearchScan(m_nGameNumber) && !mFlashEdited && mShownSearchTime > kSearchSecondsMax * 1000;
}
