/*
 * Joins a Game3View to a flash game. The game is given the view to work on, while the answers come
 * back as notifications, which the panel hears only during a run.
 */
#include "games/ui/flash/FlashGamePanel.h"

#include "core/messages/NotificationNames.h"
#include "games/flash/FlashGame.h"
#include "games/machine/GameMachineServices.h"
#include "games/ui/flash/Game3View.h"

FlashGamePanel::FlashGamePanel(std::int32_t game, QWidget* parent)
    : GameBasePanel(game, parent)
    , mGame3View(new Game3View(services().random))
{
    setGameView(mGame3View);
    setHintText(tr("Press the space bar to flash the next text. Pick an answer with a click, the keys 1 to 4, or "
                   "Tab and Return; a typed answer ends with Return."));
}

void FlashGamePanel::setFlashGame(std::unique_ptr<FlashGame> game)
{
    // Read before the move empties the unique_ptr; setMachine takes over the ownership.
    mFlashGame = game.get();
    setMachine(std::move(game));
}

void FlashGamePanel::showOptions(const GameOptionsRec& options)
{
    mGame3View->setOptions(options);
}

void FlashGamePanel::initializeView()
{
    mGame3View->initialize();
}

void FlashGamePanel::gameReadied()
{
    // Subscribed anew for each run, because endRun() drops the observers of the last one.
    observeWhileRunning(NotificationNames::kReturnAnswerNotification, [this](const platform::Notification& answer) {
        if (mFlashGame)
            mFlashGame->questionAnswered(answer.object.textValue());
    });
}
