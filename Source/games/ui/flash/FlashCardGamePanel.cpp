/*
 * Supplies the shared flash panel with a FlashCardGame that works on the panel's own Game3View.
 */
#include "games/ui/flash/FlashCardGamePanel.h"

#include "games/flash/FlashCardGame.h"
#include "games/machine/GameMachineServices.h"
#include "games/ui/flash/Game3View.h"

FlashCardGamePanel::FlashCardGamePanel(QWidget* parent)
    : FlashGamePanel(FlashCardGame::kGame, parent)
{
    setFlashGame(std::make_unique<FlashCardGame>(services(), *game3View()));
}
