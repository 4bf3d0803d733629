#include "games/ui/GamePanels.h"

#include "games/ui/GameBasePanel.h"

GameBasePanel* GamePanels::create(std::int32_t game, QWidget* parent)
{
    // Each game's panel is made here, one case a game:
    //     case 1: return new EyeSpanGamePanel(parent);
    (void)parent;
    switch (game) {
    default:
        return nullptr;
    }
}
