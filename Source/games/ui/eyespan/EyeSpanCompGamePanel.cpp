/*
 * Builds the comprehension game's panel around one Game1View, which is both the widget on screen
 * and the display the game machine draws through.
 */
#include "games/ui/eyespan/EyeSpanCompGamePanel.h"

#include "games/eyespan/EyeSpanCompGame.h"
#include "games/machine/GameMachineServices.h"
#include "games/ui/eyespan/Game1View.h"

EyeSpanCompGamePanel::EyeSpanCompGamePanel(QWidget* parent)
    : GameBasePanel(EyeSpanCompGame::kGameNumber, parent)
    , mGame1View(new Game1View(services().random))
{
    setGameView(mGame1View);
    auto machine = std::make_unique<EyeSpanCompGame>(services(), *mGame1View);
    // The plain pointer is taken before the move, which leaves the unique_ptr empty; the base
    // panel then owns the machine.
    mGame = machine.get();
    setMachine(std::move(machine));
    setHintText(tr("Space starts and stops the game. Right arrow: all from the group. Left arrow: one is the odd word. "
                   "Ten flashes left unanswered stop the game."));
}

void EyeSpanCompGamePanel::initializeView()
{
    mGame1View->initialize();
}

void EyeSpanCompGamePanel::showOptions(const GameOptionsRec& options)
{
    mGame1View->setOptions(options);
}
