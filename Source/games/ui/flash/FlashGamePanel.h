#pragma once

#include "games/ui/machine/GameBasePanel.h"

#include <cstdint>
#include <memory>

class FlashGame;
class Game3View;

/// The panel of the games that flash a text and ask for it back (the Tachistoscope and Flash
/// Card games): the flash and answer view above the base panel's smileys, counts and
/// buttons; the view takes the game's options, and while a run lasts the answers it posts
/// go to the game. The two games' panels give it their machine.
class FlashGamePanel : public GameBasePanel {
public:
    Game3View* game3View() const { return mGame3View; }
    FlashGame* flashGame() const { return mFlashGame; }

    void showOptions(const GameOptionsRec& options) override;

protected:
    FlashGamePanel(std::int32_t game, QWidget* parent);
    /// Gives the panel its game; once, from the game panel's constructor.
    void setFlashGame(std::unique_ptr<FlashGame> game);

    void initializeView() override;
    void gameReadied() override;

private:
    Game3View* mGame3View;
    FlashGame* mFlashGame = nullptr;
};
