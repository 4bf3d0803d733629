#pragma once

#include "games/ui/machine/GameBasePanel.h"

class Game1View;
class EyeSpanCompGame;

/// The panel of Eye-Span Comprehension (game 2): are the flashed words all from the line's group, or is one of them the
/// odd word? It shows the game in a Game1View and takes the answers by the arrow keys.
class EyeSpanCompGamePanel final : public GameBasePanel {
public:
    explicit EyeSpanCompGamePanel(QWidget* parent = nullptr);

    Game1View* gameView() const { return mGame1View; }
    EyeSpanCompGame& game() const { return *mGame; }

    void showOptions(const GameOptionsRec& options) override;

protected:
    void initializeView() override;

private:
    Game1View* mGame1View;
    EyeSpanCompGame* mGame;
};
