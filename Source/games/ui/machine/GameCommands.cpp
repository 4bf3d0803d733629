/*
 * Binds the five game panels and the chooser to task codes and runs them one at a time.
 * Construction makes the panels over the window; registerTasks then puts lambdas that capture this
 * object into the shared TaskDispatch, and the destructor takes them out again. A menu task ends
 * in playGame, which swaps the window for the modal panel, while the chooser only returns a task
 * code and starts no game itself.
 */
#include "games/ui/machine/GameCommands.h"

#include "core/control/TaskDispatch.h"
#include "games/machine/GameRandom.h"
#include "games/machine/SelectGamePresenter.h"
#include "games/ui/machine/GameBasePanel.h"
#include "games/ui/machine/GamePanels.h"
#include "games/ui/machine/SelectGamePanel.h"

#include <QWidget>

namespace {

constexpr std::int32_t kFlashCardGame = 4;

bool isGame(std::int32_t game)
{
    return game >= 1 && game <= 5;
}

} // namespace

GameCommands::GameCommands(QWidget* window, QObject* parent)
    : GameCommands(window, &GamePanels::create, parent)
{
}

GameCommands::GameCommands(QWidget* window, PanelFactory factory, QObject* parent)
    : QObject(parent)
    , mWindow(window)
    , mSelectGamePanel(new SelectGamePanel(window))
{
    (void)GameRandom::shared(); // the games' generator is seeded once, at start-up
    // Games count from 1 and the array from 0, so game 4 sits in slot 3. An empty factory leaves
    // nullptr in every slot, which gamePanel passes on as "no panel".
    for (std::int32_t game = 1; game <= 5; ++game)
        mGamePanels[static_cast<std::size_t>(game - 1)] = factory ? factory(game, window) : nullptr;
}

GameCommands::~GameCommands()
{
    // The registered lambdas hold this object's address, so they must be cleared before it goes.
    // An object that never registered leaves the dispatcher's entries alone.
    if (mRegistered) {
        auto& dispatch = TaskDispatch::instance();
        dispatch.registerHandler(TaskDispatch::Kind::Menu, kFlashCardMenuTask, nullptr);
        for (std::int32_t game = 1; game <= 5; ++game)
            dispatch.registerHandler(TaskDispatch::Kind::Menu, SelectGamePresenter::taskCodeOfGame(game), nullptr);
        dispatch.setGameChooser(nullptr);
    }
    // Without a window the dialogs have no parent to take them away.
    if (!mWindow) {
        delete mSelectGamePanel;
        for (GameBasePanel* panel : mGamePanels)
            delete panel;
    }
}

void GameCommands::registerTasks()
{
    mRegistered = true;
    auto& dispatch = TaskDispatch::instance();
    for (std::int32_t game = 1; game <= 5; ++game) {
        if (!gamePanel(game))
            continue;
        dispatch.registerHandler(
            TaskDispatch::Kind::Menu, SelectGamePresenter::taskCodeOfGame(game), [this, game] { playGame(game); });
    }
    if (gamePanel(kFlashCardGame))
        dispatch.registerHandler(TaskDispatch::Kind::Menu, kFlashCardMenuTask, [this] { playGame(kFlashCardGame); });
    dispatch.setGameChooser([this] { return selectGameTask(); });
}

int GameCommands::selectGameTask()
{
    mSelectGamePanel->initialize();
    mSelectGamePanel->exec();
    std::int32_t code = 0;
    // The answer is read before the panel is hidden; a code left by an unmade choice is discarded
    // in favour of 0.
    const bool chosen = mSelectGamePanel->game(code);
    mSelectGamePanel->hide();
    return chosen ? code : 0;
}

bool GameCommands::playGame(std::int32_t game)
{
    GameBasePanel* panel = gamePanel(game);
    if (!panel)
        return false;
    // Remembered before hiding, so that a window that was already hidden is not brought up after
    // the game, and one that was visible returns even when the readying failed.
    const bool windowWasVisible = mWindow && mWindow->isVisible();
    if (windowWasVisible)
        mWindow->hide();

    const bool readied = panel->initialize(); // when not, the player has been told why
    if (readied)
        panel->runModal();

    if (windowWasVisible) {
        mWindow->show();
        mWindow->raise();
        mWindow->activateWindow();
    }
    return readied;
}

GameBasePanel* GameCommands::gamePanel(std::int32_t game) const
{
    return isGame(game) ? mGamePanels[static_cast<std::size_t>(game - 1)] : nullptr;
}
