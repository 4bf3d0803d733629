#pragma once

#include <QObject>

#include <array>
#include <cstdint>
#include <functional>

class GameBasePanel;
class QWidget;
class SelectGamePanel;

/// The five game commands and the game chooser. Each command hides the reading window when
/// it is on the screen, readies its game's panel, runs it modally and brings the window back
/// as the key window. They are reached from the menu, from the task codes 111 to 115 (and
/// 110, Flash Card, of the home window's Menu Mode), and from the chooser, which the home
/// window asks for with "SelectGamePanel".
class GameCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GameCommands)

public:
    /// Makes the panel of a game (1 to 5) over the window; nullptr when the game has none.
    using PanelFactory = std::function<GameBasePanel*(std::int32_t game, QWidget* parent)>;

    static constexpr int kFlashCardMenuTask = 110;

    /// The program's game panels (GamePanels::create), made once over the window.
    explicit GameCommands(QWidget* window, QObject* parent = nullptr);
    /// The panels a factory makes (tests give panels of their own).
    GameCommands(QWidget* window, PanelFactory factory, QObject* parent = nullptr);
    ~GameCommands() override;

    /// Registers the commands of the games that have a panel (their task codes, and 110 for
    /// Flash Card) and the chooser with the task dispatcher, until this object goes.
    void registerTasks();
    /// Runs the chooser: the chosen game's task code (111 to 115), or 0 when none was chosen.
    int selectGameTask();

    void eyeSpanGame() { playGame(1); }
    void eyeSpanCompGame() { playGame(2); }
    void tachistoscopeGame() { playGame(3); }
    void flashCardGame() { playGame(4); }
    void searchScanGame() { playGame(5); }
    /// The command of a game (1 to 5); false when the game has no panel or did not ready.
    bool playGame(std::int32_t game);

    /// The panel of a game, for course mode; nullptr when it has none.
    GameBasePanel* gamePanel(std::int32_t game) const;
    SelectGamePanel* selectGamePanel() const { return mSelectGamePanel; }

private:
    QWidget* mWindow;
    SelectGamePanel* mSelectGamePanel;
    std::array<GameBasePanel*, 5> mGamePanels {};
    bool mRegistered = false;
};
