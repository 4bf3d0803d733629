/*
 * Turns a game number from 1 to 5 into a newly made panel. Qt deletes the panel with the parent
 * passed in; without a parent the caller owns it. Other numbers give a null pointer, which the
 * caller has to check for.
 */
#include "games/ui/GamePanels.h"

#include "games/ui/EyeSpanCompGamePanel.h"
#include "games/ui/EyeSpanGamePanel.h"
#include "games/ui/FlashCardGamePanel.h"
#include "games/ui/GameBasePanel.h"
#include "games/ui/SearchScanGamePanel.h"
#include "games/ui/TachistoscopeGamePanel.h"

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
    default:
        return nullptr;
    }
}
