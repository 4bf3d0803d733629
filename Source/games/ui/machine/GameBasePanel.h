#pragma once

#include "platform/events/NotificationCenter.h"
#include "platform/text/MacRomanText.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class GameMachine;
class GameMachineView;
class GameOptionsPanel;
class GameSoundPlayer;
struct GameButtons;
struct GameMachineServices;
struct GameOptionsRec;
struct GameScores;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

/// The panel every game runs in: the game's drawing area, the ten smileys, the level and
/// the right, wrong and games-won counts, and the buttons Reset Current Game, Reset Games
/// Won, Options and Done (Cancel in course mode). It hosts the game's machine, ticks it
/// every 0.05 s while the game is readied, hands it the keys, and shows what it asks.
///
/// A game panel derives from it: its constructor gives the panel its drawing area
/// (setGameView) and its machine (setMachine, wired with services()), and it overrides the
/// hooks it needs: initializeView, gameReadied, showOptions (the drawing area takes the
/// options), runEnded. Notifications the game listens to while it runs (the answers of its
/// answer controls) go through observeWhileRunning, which every way out of the run ends.
/// (This header only names the machine's types: moc cannot parse the records they hold.)
class GameBasePanel : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GameBasePanel)

public:
    GameBasePanel(std::int32_t game, QWidget* parent = nullptr);
    ~GameBasePanel() override;

    /// Readies the game for a run and starts its tick; false when its text did not load
    /// (the player has been told why) and the panel must not run.
    bool initialize();
    /// Runs the readied panel modally until Done, Cancel or a won course game, then hides it.
    void runModal();

    // Course mode: initialize, setFromCourse, setGameOptionsTextFile, runModal, completed.
    void setFromCourse();
    void setGameOptionsTextFile(const platform::MacRomanText& textFile, std::int16_t level, std::int32_t colors);
    bool completed() const;
    /// The whole of a course activity in that order: true when the game was readied and won.
    bool playFromCourse(const platform::MacRomanText& textFile, std::int16_t level, std::int32_t colors);

    void DoneButton();
    void OptionsButton();
    void ResetGamesWonButton();
    void ResetCurrentGameButton();

    std::int32_t gameNumber() const { return m_gameNumber; }
    GameMachine* machine() const { return mMachine.get(); }
    /// Whether the tick runs (from a successful readying to the end of the run).
    bool ticking() const;

    // For the tests.
    QPushButton* doneButton() const { return mDoneButton; }
    QPushButton* optionsButton() const { return mOptionsButton; }
    QPushButton* resetGamesWonButton() const { return mResetGamesWonButton; }
    QPushButton* resetCurrentGameButton() const { return mResetCurrentGameButton; }
    QLabel* levelText() const { return mLevelText; }
    QLabel* correctText() const { return mCorrectText; }
    QLabel* incorrectText() const { return mIncorrectText; }
    QLabel* gamesWonText() const { return mGamesWonText; }
    QLabel* hintText() const { return mHintText; }
    QLabel* smiley(int index) const;
    GameOptionsPanel* gameOptionsPanel() const { return mGameOptionsPanel; }
    const GameSoundPlayer& sounds() const { return *mSounds; }

    static constexpr int kSmileyCount = 10;

    // What the machine asks of the panel (its GameMachineView).
    void showTitle(const std::string& title);
    void showScores(const GameScores& scores);
    void showButtons(const GameButtons& buttons);
    void displaySmile(int index, bool enabled);
    /// The game's drawing area takes the options it draws with; the game panels override it.
    virtual void showOptions(const GameOptionsRec& options);
    /// Ends the run at once without saving: a course game was won.
    void backToCourse();

protected:
    /// The wiring a game's machine takes: this panel, its sounds, the installed clock and
    /// the games' shared random numbers.
    GameMachineServices services();
    /// Gives the panel its game's machine; once, from the game panel's constructor.
    void setMachine(std::unique_ptr<GameMachine> machine);
    /// Puts the game's drawing area into the panel, above the smileys.
    void setGameView(QWidget* view);
    /// Replaces the line under the drawing area that tells how a game starts.
    void setHintText(const QString& text);
    /// Observes a notification until the run ends, however it ends.
    void observeWhileRunning(std::string name, platform::NotificationCenter::Handler handler);

    // Hooks of the game panels.
    /// The drawing area's own preparation, before the game is readied.
    virtual void initializeView() { }
    /// After a successful readying, before the tick starts.
    virtual void gameReadied() { }
    /// After the run ended, however it ended.
    virtual void runEnded() { }

    void keyPressEvent(QKeyEvent* event) override;
    /// Escape or closing the window: Done (Cancel in course mode).
    void reject() override;
    /// Every way out of the run stops the tick and the observations.
    void done(int result) override;

private:
    void endRun();

    const std::int32_t m_gameNumber;
    std::unique_ptr<GameMachineView> mView; // hands the machine's requests to the panel
    std::unique_ptr<GameSoundPlayer> mSounds;
    std::unique_ptr<GameMachine> mMachine;
    QVBoxLayout* mViewArea;
    QLabel* mHintText;
    std::array<QLabel*, kSmileyCount> mSmileys {};
    QLabel* mLevelText;
    QLabel* mCorrectText;
    QLabel* mIncorrectText;
    QLabel* mGamesWonText;
    QPushButton* mResetCurrentGameButton;
    QPushButton* mResetGamesWonButton;
    QPushButton* mOptionsButton;
    QPushButton* mDoneButton;
    GameOptionsPanel* mGameOptionsPanel;
    QTimer* m_pTimer;
    QPixmap mSmileyImage;
    char mRunObservations = 0; // the owner of the observations that last while a run lasts
};
