/*
 * Sets up the panel of the same-word game: one Game1View is placed in the base panel and also
 * handed to the machine as its display.
 */
#include "games/ui/eyespan/EyeSpanGamePanel.h"

#include "games/eyespan/EyeSpanGame.h"
#include "games/machine/GameMachineServices.h"
#include "games/ui/eyespan/Game1View.h"

EyeSpanGamePanel::EyeSpanGamePanel(QWidget* parent)
    : GameBasePanel(EyeSpanGame::kGameNumber, parent)
    , mGame1View(new Game1View(services().random))
{
    setGameView(mGame1View);
    auto machine = std::make_unique<EyeSpanGame>(services(), *mGame1View);
    // game() needs this pointer after ownership has passed to the base panel, so it is read before
    // the move.
    mGame = machine.get();
    setMachine(std::move(machine));
    setHintText(tr("Space starts and stops the game. Right arrow: all the same word. Left arrow: different words. "
                   "Ten flashes left unanswered stop the game."));
}

void EyeSpanGamePanel::initializeView()
{
    mGame1View->initialize();
}

void EyeSpanGamePanel::showOptions(const GameOptionsRec& options)
{
    mGame1View->setOptions(options);
}
