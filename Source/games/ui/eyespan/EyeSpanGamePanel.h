#pragma once

#include "games/ui/machine/GameBasePanel.h"

class Game1View;
class EyeSpanGame;

/// The panel of Eye-Span (game 1): are the flashed words all the same word, or different words? It shows the game in a
/// Game1View and takes the answers by the arrow keys.
class EyeSpanGamePanel final : public GameBasePanel {
public:
    explicit EyeSpanGamePanel(QWidget* parent = nullptr);

    Game1View* gameView() const { return mGame1View; }
    EyeSpanGame& game() const { return *mGame; }

    void showOptions(const GameOptionsRec& options) override;

protected:
    void initializeView() override;

private:
    Game1View* mGame1View;
    EyeSpanGame* mGame;
};
