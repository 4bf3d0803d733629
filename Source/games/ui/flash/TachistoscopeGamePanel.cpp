/*
 * Supplies the shared flash panel with a TachistoscopeGame that works on the Game3View made by the
 * base class.
 */
#include "games/ui/flash/TachistoscopeGamePanel.h"

#include "games/flash/TachistoscopeGame.h"
#include "games/machine/GameMachineServices.h"
#include "games/ui/flash/Game3View.h"

TachistoscopeGamePanel::TachistoscopeGamePanel(QWidget* parent)
    : FlashGamePanel(TachistoscopeGame::kGame, parent)
{
    setFlashGame(std::make_unique<TachistoscopeGame>(services(), *game3View()));
}
