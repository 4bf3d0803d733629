/*
 * Carries a game from setup to a won level: initialize loads the text list, the record and the
 * words, tick hands each step to the subclass's myTimer, and keys and buttons change m_curState
 * between steps. Answers raise the counts in m_GameVals, and checkForWin turns a large enough lead
 * into the next level's options and a reload of the text. Scores, smileys, title and timers all
 * read m_GameVals, so code that changes it must also call the update that shows the change. The
 * constructor loads nothing, so initialize has to come before play.
 */
#include "games/machine/GameMachine.h"

#include "core/lists/LumCat.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "games/machine/GameRandom.h"
#include "games/machine/GameSounds.h"
#include "games/records/GameOptions.h"
#include "games/texts/GameTextFileList.h"
#include "platform/events/Clock.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/MacRoman.h"
#include "platform/text/StringTables.h"

#include <algorithm>
#include <cstring>

namespace {

const LumCat& noTexts()
{
    // Static, so the reference textList gives out stays valid after the call.
    static const LumCat empty;
    return empty;
}

std::string displayText(const char* key)
{
    return platform::StringTables::instance().text(DisplayKeys::kTable, key);
}

// "level 3", or "the Challenge level" for the custom level.
std::string levelPhrase(std::int16_t level)
{
    return level == kChallengeLevel ? std::string("the Challenge level") : "level " + std::to_string(level);
}

} // namespace

GameMachine::GameMachine(std::int32_t game, GameMachineServices services)
    : m_gameNumber(game)
    , mServices(services)
    , mRecordFile(game)
{
    // The handler captures this, so the destructor has to remove the observer before the machine
    // is gone.
    platform::NotificationCenter::instance().addObserver(this, NotificationNames::kChangeGameButtonNotification,
        [this](const platform::Notification&) { changeGameButton(); });
}

GameMachine::~GameMachine()
{
    platform::NotificationCenter::instance().removeObserver(this);
}

std::string GameMachine::titleOf(std::int32_t game, const std::string& textName)
{
    const char* format = "%s";
    switch (game) {
    case 1:
        format = "Eye-Span Game - Text: %s";
        break;
    case 2:
        format = "Eye-Span Comprehension Game - Text: %s";
        break;
    case 3:
        format = "Tachistoscope Flash & Recall Game - Text: %s";
        break;
    case 4:
        format = "Flash Card Game - Text: %s";
        break;
    case 5:
        format = "Search/Scan Game - Text: %s";
        break;
    default:
        break;
    }
    std::string title = format;
    // Each format above holds one %s, so the find succeeds. The name is put in as plain text, so a
    // percent sign in it has no effect.
    title.replace(title.find("%s"), 2, textName);
    return title;
}

const char* GameMachine::loadingErrorKey(std::int32_t game)
{
    switch (game) {
    case 1:
        return ErrorKeys::kEyeSpanLoadingErr;
    case 2:
        return ErrorKeys::kEyeSpanCompLoadingErr;
    case 3:
        return ErrorKeys::kTachistoscopeLoadingErr;
    case 4:
        return ErrorKeys::kFlashCardLoadingErr;
    default:
        // Game 5, and also any number outside 1 to 4.
        return ErrorKeys::kSearchScanLoadingErr;
    }
}

const char* GameMachine::smileyImage(std::int32_t game)
{
    static constexpr const char* kImages[]
        = {"smiley1.png", "smiley2.png", "smiley3.png", "smiley4.png", "smiley5.png"};
    // The clamp keeps the index inside the array: game 0 gets the first image, game 9 the fifth.
    return kImages[std::clamp(game, 1, 5) - 1];
}

bool GameMachine::initialize()
{
    mButtons.doneIsCancel = false;
    m_bCompleted = 0;
    // Cleared before setMainButtonsEnabled runs below, since that leaves three of the buttons
    // alone while the game comes from a course.
    m_bFromCourse = 0;
    mUserRecord.reset();
    m_nsCorrect = m_nsIncorrect = m_nsGamesWon = 0;
    m_curState = kStateIdle;
    stopDisplayTimer();
    setMainButtonsEnabled(true);

    (void)createGameTextFileList(); // an empty list is told by the loader
    (void)loadDB(); // its trouble is told; the game is played with a new record then
    // Last of the three loads: it looks in the list made above for the text that the record's
    // options name.
    if (!loadWords()) {
        LumAlert::errorMessage(loadingErrorKey(m_gameNumber), 0, 1);
        return false;
    }
    view().showOptions(m_GameVals.options);
    updateTitle();
    updateScores();
    gameReadied();
    return true;
}

void GameMachine::tick()
{
    // A tick that arrives while myTimer is still running is dropped, so the running step keeps its
    // mEntered and m_prevState is not moved early.
    if (mInTick)
        return;
    mInTick = true;
    // Kept because myTimer may change the state. When a step in Start sets Show, m_prevState
    // becomes Start, so the next tick still sees Show as just entered; storing the new state
    // instead would lose that first step.
    const std::int32_t ranIn = m_curState;
    mEntered = m_curState != m_prevState;
    myTimer();
    m_prevState = ranIn;
    mInTick = false;
}

bool GameMachine::keyDown(GameKey key)
{
    switch (key) {
    case GameKey::Right:
        // An arrow counts only during Show. In other states it wipes the pending answer, yet the
        // key is still reported as handled.
        m_nUserAnswer = m_curState == kStateShow ? kAnswerRight : kNoAnswerYet;
        return true;
    case GameKey::Left:
        m_nUserAnswer = m_curState == kStateShow ? kAnswerLeft : kNoAnswerYet;
        return true;
    case GameKey::Space:
        // Space starts only from Idle; in any other state it stops the turn.
        button_StartStop(m_curState == kStateIdle ? 1 : 0);
        return true;
    default:
        return false;
    }
}

void GameMachine::button_StartStop(std::int32_t start)
{
    if (start != 0) {
        m_bCompleted = 0;
        // Only the state is set here; the turn's work begins with the next tick.
        m_curState = kStateStart;
        setMainButtonsEnabled(false);
        m_nNoAnswer = 0;
        m_nUserAnswer = kNoAnswerYet;
    } else {
        // The right and wrong counts are left alone, so a score builds up over many turns.
        m_curState = kStateIdle;
        setMainButtonsEnabled(true);
    }
}

void GameMachine::resetGamesWonButton()
{
    // No is the safe answer, the one Return gives.
    if (LumAlert::question(kResetGamesWonQuestion, 1, 2) != 1)
        return;
    winsAtLevel(m_GameVals) = 0;
    updateScores();
}

void GameMachine::optionsAccepted(const GameOptionsRec& options)
{
    m_GameVals.options = options;
    view().showOptions(m_GameVals.options);
    resetCurrentGame();
    // Reloads by the options stored above, so they must be in place first.
    changeConfiguration();
    updateTitle();
    updateScores();
}

void GameMachine::setFromCourse()
{
    // Sets the player's own record aside for saveDB. This has to happen before the counts are
    // cleared below and before the course's text and level are put into m_GameVals, or those would
    // be saved as the player's.
    mUserRecord = m_GameVals;
    m_bFromCourse = 1;
    resetCurrentGame();
    // The constructor's observer answers this with changeGameButton.
    platform::NotificationCenter::instance().post(NotificationNames::kChangeGameButtonNotification);
}

void GameMachine::setGameOptionsTextFile(
    const platform::MacRomanText& textFile, std::int16_t level, std::int32_t colors)
{
    GameOptionsRec& options = m_GameVals.options;
    options.textFile.setText(textFile);
    options.colors = colors;
    GameOptions::getValuesForGame(m_gameNumber, level, options, textList());
    resetCurrentGame();
    changeConfiguration();
    updateTitle();
    view().showOptions(options);
}

const LumCat& GameMachine::textList() const
{
    // Until createGameTextFileList has run there is no list; the empty one spares callers a null
    // check.
    return m_pGameTextFileList ? m_pGameTextFileList->list() : noTexts();
}

bool GameMachine::loadWords()
{
    deleteWordList();
    return true;
}

void GameMachine::changeConfiguration()
{
    (void)loadWords(); // a text that no longer loads leaves the game with what it had read
}

bool GameMachine::createGameTextFileList()
{
    // The former list object is destroyed here, so a reference taken earlier from textList must
    // not be used after this call.
    m_pGameTextFileList = std::make_unique<GameTextFileList>(static_cast<std::uint32_t>(m_gameNumber));
    return m_pGameTextFileList->getListCount() > 0;
}

std::int32_t GameMachine::loadDB()
{
    return mRecordFile.loadDB(m_GameVals, textList());
}

std::int16_t GameMachine::saveDB()
{
    return mRecordFile.saveDB(mUserRecord ? *mUserRecord : m_GameVals);
}

std::int64_t GameMachine::elapsedMilliseconds(std::int64_t since) const
{
    // Microseconds to whole milliseconds, fraction dropped: 1999 gives 1.
    return (mServices.clock.microseconds() - since) / 1000;
}

void GameMachine::startDisplayTimer()
{
    m_nDisplayTimerStart = mServices.clock.microseconds();
    m_bDisplaying = true;
}

bool GameMachine::displayTimerExpired()
{
    if (!m_bDisplaying || elapsedMilliseconds(m_nDisplayTimerStart) < m_GameVals.options.flashTime)
        return false;
    // One start gives true once; later checks give false until startDisplayTimer runs again, so a
    // caller can act on the expiry without a flag of its own.
    m_bDisplaying = false;
    return true;
}

std::int32_t GameMachine::getDisplayPercent() const
{
    if (!m_bDisplaying)
        return 0;
    const std::int64_t flash = std::max<std::int32_t>(m_GameVals.options.flashTime, 1);
    // Multiplied before the division to keep the percent: 300 of 400 milliseconds gives 75. There
    // is no cap, so a late check can give more than 100. The floor of 1 above avoids a division by
    // zero.
    return static_cast<std::int32_t>(elapsedMilliseconds(m_nDisplayTimerStart) * 100 / flash);
}

void GameMachine::startWaitTimer()
{
    m_nWaitTimerStart = mServices.clock.microseconds();
}

bool GameMachine::waitTimerExpired() const
{
    // Outside the Wait state this is true at once, so a caller is not held up by an old start
    // time.
    return m_curState != kStateWait || elapsedMilliseconds(m_nWaitTimerStart) >= m_GameVals.options.delayTime;
}

void GameMachine::countAnswer(bool right)
{
    if (m_GameVals.options.bEnableSound != 0)
        right ? sounds().playCorrect() : sounds().playIncorrect();
    // Changes only the record; the panel shows the new count at the next updateScores.
    ++(right ? m_GameVals.numCorrect : m_GameVals.numIncorrect);
}

bool GameMachine::checkForWin()
{
    // With a lead of ten, 13 right against 3 wrong wins and 13 against 4 does not.
    if (m_GameVals.numCorrect < m_GameVals.numIncorrect + kWinningLead)
        return false;
    // Stopped first, so the game is idle while wonGame shows its message.
    button_StartStop(0);
    wonGame();
    return true;
}

void GameMachine::wonGame()
{
    m_bCompleted = 1;
    // Kept now because the options move on below, while the message at the end still names the
    // level that was won.
    const std::int16_t wonAt = clampGameLevel(m_GameVals.options.gamelevel);
    const std::int16_t next = wonAt < kLastPresetLevel ? static_cast<std::int16_t>(wonAt + 1) : kChallengeLevel;
    // Has to come before the level changes, or the win would be counted for the next level.
    ++winsAtLevel(m_GameVals);
    m_GameVals.numCorrect = 0;
    m_GameVals.numIncorrect = 0;

    GameOptionsRec& options = m_GameVals.options;
    options.gamelevel = clampGameLevel(options.gamelevel);
    if (options.gamelevel < kLastPresetLevel)
        GameOptions::getValuesForGame(m_gameNumber, options.gamelevel + 1, options, textList());
    else
        options.gamelevel = kChallengeLevel; // the custom level keeps the values it reached
    resetCurrentGame();
    // Runs once the new options are complete, since the reload goes by them.
    changeConfiguration();
    updateTitle();
    updateScores();
    view().showOptions(options); // the new level's layout and times show at once
    // The message stands over the panel: by now it shows the counts and level the win made.
    LumAlert::message(fromCourse() ? displayText(DisplayKeys::kGameFinishedFromCourse)
                                   : formatWithStrings(displayText(DisplayKeys::kGameCongratulations),
                                       {levelPhrase(wonAt), levelPhrase(next)}),
        0, 1);
    if (fromCourse())
        view().backToCourse(); // the course's game is done; nothing is saved
}

void GameMachine::resetCurrentGame()
{
    m_GameVals.numCorrect = 0;
    m_GameVals.numIncorrect = 0;
    updateScores();
}

void GameMachine::updateScores()
{
    const std::int16_t level = m_GameVals.options.gamelevel;
    GameScores scores;
    scores.level = level == kChallengeLevel ? std::string("Challenge") : std::to_string(level);
    scores.right = m_GameVals.numCorrect;
    scores.wrong = m_GameVals.numIncorrect;
    scores.gamesWon = winsAtLevel(m_GameVals);
    m_nsCorrect = scores.right;
    m_nsIncorrect = scores.wrong;
    m_nsGamesWon = scores.gamesWon;
    view().showScores(scores);
    updateSmiles();
}

void GameMachine::updateSmiles()
{
    // A lead of 3 lights smileys 1 to 3, a lead beyond kSmileyCount lights them all, and a zero or
    // negative one none.
    const int lit = std::min<int>(m_GameVals.numCorrect - m_GameVals.numIncorrect, kSmileyCount);
    for (int i = 1; i <= kSmileyCount; ++i)
        view().displaySmile(i, i <= lit);
}

void GameMachine::updateTitle()
{
    const GameOptionsRec& options = m_GameVals.options;
    view().showTitle(titleOf(m_gameNumber, platform::macRomanToUtf8(options.textFile.text())));
}

void GameMachine::setMainButtonsEnabled(bool enabled)
{
    mButtons.resetCurrentGame = enabled;
    // In a course these three keep the state they have, so the end of a turn does not bring back
    // the Options and Reset buttons that changeGameButton turned off.
    if (!fromCourse()) {
        mButtons.done = enabled;
        mButtons.options = enabled;
        mButtons.resetGamesWon = enabled;
    }
    view().showButtons(mButtons);
}

void GameMachine::changeGameButton()
{
    // Changes what the Done button stands for but not whether it is enabled.
    mButtons.doneIsCancel = true;
    mButtons.options = false;
    mButtons.resetGamesWon = false;
    view().showButtons(mButtons);
}
