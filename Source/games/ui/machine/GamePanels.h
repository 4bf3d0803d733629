#pragma once

#include <cstdint>

class GameBasePanel;
class QWidget;

/// Makes the panel of each game (1 to 5) for the game commands: the one place where a game's
/// panel joins the program.
class GamePanels final {
public:
    GamePanels() = delete;

    /// A new panel of the game over the parent; none for a game whose panel is not part of
    /// the program.
    static GameBasePanel* create(std::int32_t game, QWidget* parent);
};
