/*
 * Maps a game's number to a new panel of its class, so that the caller needs only GameBasePanel
 * and no game's own header.
 */
#include "games/ui/machine/GamePanels.h"

#include "games/ui/eyespan/EyeSpanCompGamePanel.h"
#include "games/ui/eyespan/EyeSpanGamePanel.h"
#include "games/ui/flash/FlashCardGamePanel.h"
#include "games/ui/flash/TachistoscopeGamePanel.h"
#include "games/ui/machine/GameBasePanel.h"
#include "games/ui/scan/SearchScanGamePanel.h"

GameBasePanel* GamePanels::create(std::int32_t game, QWidget* parent)
{
    // Each game's panel is made here, one case a game:
    //     case 1: return new EyeSpanGamePanel(parent);
    switch (game) {
    case 1:
        return new EyeSpanGamePanel(parent);
    case 2:
        return new EyeSpanCompGamePanel(parent);
    case 3:
        return new TachistoscopeGamePanel(parent);
    case 4:
        return new FlashCardGamePanel(parent);
    case 5:
        return new SearchScanGamePanel(parent);
    // Numbers outside 1 to 5, such as 0 or 6, give null, so the result needs a check before use.
    default:
        return nullptr;
    }
}
