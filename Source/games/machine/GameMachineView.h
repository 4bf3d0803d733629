#pragma once

#include "games/records/GameOptionsRec.h"

#include <string>

/// The main buttons of a game panel: titles, key equivalents and which ones can be pressed.
struct GameButtons {
    bool doneIsCancel = false; // course mode: "Cancel" with Escape instead of "Done" with Return
    bool done = true;
    bool options = true;
    bool resetGamesWon = true;
    bool resetCurrentGame = true;

    bool operator==(const GameButtons&) const = default;
};

/// What a game panel shows of its record: the level ("Challenge" at the custom level) and
/// the right, wrong and games-won counts.
struct GameScores {
    std::string level;
    int right = 0;
    int wrong = 0;
    int gamesWon = 0;

    bool operator==(const GameScores&) const = default;
};

/// What the game machine asks of the panel that shows it.
class GameMachineView {
public:
    virtual ~GameMachineView() = default;

    virtual void showTitle(const std::string& title) = 0;
    virtual void showScores(const GameScores& scores) = 0;
    virtual void showButtons(const GameButtons& buttons) = 0;
    /// Lights (or clears) smiley 1 to 10.
    virtual void displaySmile(int index, bool enabled) = 0;
    /// The game's drawing area takes the options it draws with.
    virtual void showOptions(const GameOptionsRec& options) = 0;
    /// Ends the panel's modal run at once, for a course activity that was won; nothing is saved.
    virtual void backToCourse() = 0;
};
