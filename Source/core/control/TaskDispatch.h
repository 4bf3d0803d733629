#pragma once

#include <functional>
#include <map>

/// Where the controller's task codes lead. The controller knows the codes; the subsystems
/// that own the activities register their handlers here when they are built into the
/// program, so the core never includes them. A known code without a handler, and an
/// unknown code, do nothing.
class TaskDispatch final {
public:
    enum class Kind {
        Menu, // 100 to 115: tests, results, drills and games
        Admin, // 1019 to 1034, 1351 to 1353, 1420 to 1484: administrator commands
    };
    using Handler = std::function<void()>;
    /// Runs the game chooser; answers the chosen game's task code (111 to 115) or 0.
    using GameChooser = std::function<int()>;

    static TaskDispatch& instance();

    static bool isKnownMenuTask(int code);
    static bool isKnownAdminTask(int code);

    /// Registers (or replaces) the handler of a known code; false for an unknown code.
    bool registerHandler(Kind kind, int code, Handler handler);
    void setGameChooser(GameChooser chooser) { mGameChooser = std::move(chooser); }

    /// The handler registered for a code; empty when there is none.
    Handler handlerOf(Kind kind, int code) const;
    /// Runs the handler of a code; false when nothing ran.
    bool dispatch(Kind kind, int code) const;
    /// Runs the game chooser and starts the chosen game; false when no game started.
    bool chooseGame() const;

    void clear();

private:
    std::map<int, Handler> mMenuHandlers;
    std::map<int, Handler> mAdminHandlers;
    GameChooser mGameChooser;
};
