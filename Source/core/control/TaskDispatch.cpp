/*
 * Keeps one table of handlers for each kind of task and runs a handler when its code is
 * dispatched. Subsystems fill the shared instance through registerHandler first; chooseGame then
 * sends the chooser's code through dispatch like any other menu code.
 */
#include "core/control/TaskDispatch.h"

TaskDispatch& TaskDispatch::instance()
{
    static TaskDispatch* dispatch = new TaskDispatch; // lives for the whole run
    return *dispatch;
}

bool TaskDispatch::isKnownMenuTask(int code)
{
    return code >= 100 && code <= 115;
}

bool TaskDispatch::isKnownAdminTask(int code)
{
    return (code >= 1019 && code <= 1034) || (code >= 1351 && code <= 1353) || (code >= 1420 && code <= 1484);
}

bool TaskDispatch::registerHandler(Kind kind, int code, Handler handler)
{
    // An empty handler is accepted for a known code and replaces the former one; dispatch then
    // answers false for that code.
    if (kind == Kind::Menu ? !isKnownMenuTask(code) : !isKnownAdminTask(code))
        return false;
    (kind == Kind::Menu ? mMenuHandlers : mAdminHandlers)[code] = std::move(handler);
    return true;
}

TaskDispatch::Handler TaskDispatch::handlerOf(Kind kind, int code) const
{
    const auto& handlers = kind == Kind::Menu ? mMenuHandlers : mAdminHandlers;
    auto it = handlers.find(code);
    return it == handlers.end() ? Handler {} : it->second;
}

bool TaskDispatch::dispatch(Kind kind, int code) const
{
    const auto& handlers = kind == Kind::Menu ? mMenuHandlers : mAdminHandlers;
    auto it = handlers.find(code);
    if (it == handlers.end() || !it->second)
        return false;
    // The copy keeps the function alive even if it replaces or clears its own entry.
    Handler handler = it->second; // a handler may register others while it runs
    handler();
    return true;
}

bool TaskDispatch::chooseGame() const
{
    if (!mGameChooser)
        return false;
    int code = mGameChooser();
    // A 0, or a known menu code that is no game, such as 105, starts nothing here.
    if (code < 111 || code > 115)
        return false;
    return dispatch(Kind::Menu, code);
}

void TaskDispatch::clear()
{
    mMenuHandlers.clear();
    mAdminHandlers.clear();
    mGameChooser = nullptr;
}
