#pragma once

#include "games/machine/GameMachineServices.h"
#include "games/machine/GameMachineView.h"
#include "games/machine/GameWordRec.h"
#include "games/records/GameRecordFile.h"
#include "games/records/GameVals.h"
#include "platform/text/MacRomanText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameTextFileList;
class LumCat;

/// The keys the games answer to; the panel maps the keyboard's keys to these.
enum class GameKey { Left, Right, Up, Down, Space, Z, X, Other };

/// The machine every eye-training game runs on: the player's record of the game, the game's
/// texts and the items read from the chosen one, the state that the game's 0.05 s tick
/// advances, the display and pause stopwatches on the microsecond clock, the answer given
/// and the answer expected, the rule that wins a game and climbs a level, the smileys, the
/// right and wrong sounds, and the hooks through which course mode runs a game. Each game
/// derives its own machine and supplies its tick (myTimer), its text loader (loadWords) and,
/// where it needs them, its own keys and reload; the panel that shows it implements
/// GameMachineView and calls tick() every 0.05 s while the game is readied.
class GameMachine {
public:
    // The states of m_curState.
    static constexpr std::int32_t kStateIdle = 0; // stopped; entering it clears the view
    static constexpr std::int32_t kStateStart = 1; // just started
    static constexpr std::int32_t kStateWait = 2; // the pause between two items
    static constexpr std::int32_t kStateShow = 3; // an item shows and an answer is awaited
    static constexpr std::int32_t kStateJudge = 5; // Search/Scan judges a click

    // The answers of m_nUserAnswer.
    static constexpr std::int32_t kNoAnswerYet = 1;
    static constexpr std::int32_t kAnswerLeft = 2;
    static constexpr std::int32_t kAnswerRight = 3;

    static constexpr int kSmileyCount = 10;
    /// A game is won when the right answers lead the wrong ones by this many.
    static constexpr std::int32_t kWinningLead = 10;
    /// The tick period of every game, in milliseconds.
    static constexpr int kTickMilliseconds = 50;
    /// The text of the question before the games won at a level are cleared.
    static constexpr const char* kResetGamesWonQuestion = "Are you sure you want to reset Games Won score?";

    GameMachine(std::int32_t game, GameMachineServices services);
    virtual ~GameMachine();
    GameMachine(const GameMachine&) = delete;
    GameMachine& operator=(const GameMachine&) = delete;

    // The panel constants of each game (1 to 5).
    /// The window title: "<game> Game - Text: " and the text's name.
    static std::string titleOf(std::int32_t game, const std::string& textName);
    /// The "Error" key of the message shown when the game's text does not load.
    static const char* loadingErrorKey(std::int32_t game);
    /// The image of the game's smileys.
    static const char* smileyImage(std::int32_t game);

    /// Readies the game for a run: "Done" again, no course flags, state 0, the main buttons
    /// enabled, the text list built, the user's record loaded (its trouble told, not stopping
    /// the readying) and the chosen text loaded. When the text loaded, the view takes the
    /// options, title and scores and the answer is true; otherwise the game's loading error
    /// is shown and the game must not run. A game adds its own readying in gameReadied.
    bool initialize();

    /// One tick of the game's timer. The game's myTimer runs with justEntered() telling
    /// whether its state was entered since the last tick; afterwards the previous state is
    /// the state this tick ran in, so that a state the tick (or a key or button between two
    /// ticks) moved to is seen as entered by the next tick. A tick that comes while an
    /// earlier tick waits on an alert is skipped.
    void tick();
    /// Keys: the right and left arrows give an answer in state 3 (and take it back in any
    /// other state), the space bar starts a stopped game and stops a running one. False for
    /// a key the machine leaves to the panel.
    virtual bool keyDown(GameKey key);
    /// Start (non-zero): state 1, the main buttons disabled, no answer, no unanswered items.
    /// Stop (zero): state 0, the main buttons enabled.
    void button_StartStop(std::int32_t start);

    // The panel's buttons.
    void resetCurrentGameButton() { resetCurrentGame(); }
    /// Asks first; Yes clears the games won at the current level only.
    void resetGamesWonButton();
    /// The options sheet was closed with OK: the record takes its options, the game starts
    /// over with them.
    void optionsAccepted(const GameOptionsRec& options);
    /// Done (Cancel in course mode): saves the record. The error code of the save, 0 when saved.
    std::int16_t doneButton() { return saveDB(); }

    // Course mode, in this order: initialize, setFromCourse, setGameOptionsTextFile, the
    // modal run, completed.
    /// The game runs as a course activity: the counts start over and every game panel puts
    /// on its course look ("ChangeGameButtonNotification"). The user's own record is kept
    /// aside: whatever the course plays, leaving the game saves only that.
    void setFromCourse();
    /// The course's text (a Mac Roman name), level and colours with the level's presets.
    void setGameOptionsTextFile(const platform::MacRomanText& textFile, std::int16_t level, std::int32_t colors);
    /// The last game played was won.
    bool completed() const { return m_bCompleted != 0; }
    bool fromCourse() const { return m_bFromCourse != 0; }

    std::int32_t getGameBaseNumber() const { return m_gameNumber; }
    const GameVals& gameVals() const { return m_GameVals; }
    const GameOptionsRec& options() const { return m_GameVals.options; }
    std::int32_t state() const { return m_curState; }
    const GameButtons& buttons() const { return mButtons; }
    const std::vector<GameWordRec>& wordList() const { return m_pWordList; }
    /// The game's texts (empty before the first readying).
    const LumCat& textList() const;
    std::int32_t userAnswer() const { return m_nUserAnswer; }
    std::int32_t noAnswerCount() const { return m_nNoAnswer; }
    std::int32_t shownCorrect() const { return m_nsCorrect; }
    std::int32_t shownIncorrect() const { return m_nsIncorrect; }
    std::int32_t shownGamesWon() const { return m_nsGamesWon; }

protected:
    // What each game supplies.
    /// The game's tick.
    virtual void myTimer() { }
    /// Reads the chosen text into a new item list; true when the game can be played with it.
    /// The base frees the old list.
    virtual bool loadWords();
    /// Reloads after the options changed; the base loads the words again.
    virtual void changeConfiguration();
    /// The end of a successful readying, after the view took the options and scores.
    virtual void gameReadied() { }

    /// Whether this tick's state was entered since the previous tick.
    bool justEntered() const { return mEntered; }

    bool createGameTextFileList();
    std::int32_t loadDB();
    /// Saves the record (the user's own one in course mode).
    std::int16_t saveDB();
    void deleteWordList() { m_pWordList.clear(); }

    void startDisplayTimer();
    void stopDisplayTimer() { m_bDisplaying = false; }
    /// True once, on the first call at or after flashTime milliseconds of display.
    bool displayTimerExpired();
    /// Elapsed display time in percent of flashTime; 0 while the stopwatch does not run.
    std::int32_t getDisplayPercent() const;
    void startWaitTimer();
    /// True outside state 2; in state 2 once delayTime milliseconds have passed.
    bool waitTimerExpired() const;

    /// Counts an answer as right or wrong, with its sound when the record's sound is on.
    void countAnswer(bool right);
    /// When the right answers lead by kWinningLead: stops the game and wins it; true then.
    bool checkForWin();
    void wonGame();
    void resetCurrentGame();
    void updateScores();
    void updateSmiles();
    void updateTitle();
    void setMainButtonsEnabled(bool enabled);

    GameMachineView& view() { return mServices.view; }
    GameSounds& sounds() { return mServices.sounds; }
    GameRandom& random() { return mServices.random; }
    platform::Clock& clock() { return mServices.clock; }

    GameVals m_GameVals;
    const std::int32_t m_gameNumber;
    std::unique_ptr<GameTextFileList> m_pGameTextFileList;
    std::vector<GameWordRec> m_pWordList;
    std::int32_t m_curState = kStateIdle;
    bool m_bDisplaying = false;
    std::int64_t m_nWaitTimerStart = 0;
    std::int64_t m_nDisplayTimerStart = 0;
    std::int32_t m_nsCorrect = 0;
    std::int32_t m_nsIncorrect = 0;
    std::int32_t m_nsGamesWon = 0;
    std::int32_t m_nUserAnswer = kNoAnswerYet;
    std::int32_t m_nCorrectAnswer = 0;
    std::int32_t m_nNoAnswer = 0;
    std::int8_t m_bFromCourse = 0;
    std::int8_t m_bCompleted = 0;

private:
    void changeGameButton();
    std::int64_t elapsedMilliseconds(std::int64_t since) const;

    GameMachineServices mServices;
    GameRecordFile mRecordFile;
    GameButtons mButtons;
    std::optional<GameVals> mUserRecord; // the user's own record while a course plays
    std::int32_t m_prevState = kStateIdle; // kept from run to run, as the game's tick left it
    bool mEntered = false;
    bool mInTick = false;
};
