/*
 * Answers the Admin tab's questions from a task list it only refers to, so the list must outlive
 * the presenter. Every row number passes through isRow before it indexes the entries, which lets
 * callers hand in -1 or a stale row. performRow decides what a row does without touching anything;
 * performFunctionButton acts on that decision through the alert, the window and the notification
 * center.
 */
#include "admin/tasks/AdminTabPresenter.h"

#include "admin/tasks/AdminTabWindow.h"
#include "admin/tasks/AdminTaskList.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "platform/events/NotificationCenter.h"

AdminTabPresenter::AdminTabPresenter(const AdminTaskList& taskList)
    : mTaskList(taskList)
{
}

int AdminTabPresenter::rowCount() const
{
    return mTaskList.count;
}

bool AdminTabPresenter::isRow(int row) const
{
    // The sign test stands before the cast, since -1 as size_t would be a huge number. For a list
    // of 35 rows, 0 to 34 pass.
    return row >= 0 && row < rowCount() && static_cast<std::size_t>(row) < AdminTaskList::kCapacity;
}

std::string AdminTabPresenter::titleAtRow(int row) const
{
    return isRow(row) ? mTaskList.entries[static_cast<std::size_t>(row)].title : std::string();
}

bool AdminTabPresenter::isHeaderRow(int row) const
{
    return isRow(row) && mTaskList.entries[static_cast<std::size_t>(row)].isHeader != 0;
}

int AdminTabPresenter::initialRow(int rememberedRow) const
{
    // A row saved under a 68-row list, say 40, falls back to 0 in a 35-row one.
    return isRow(rememberedRow) ? rememberedRow : 0;
}

int AdminTabPresenter::rowToRemember(int selectedRow) const
{
    return isRow(selectedRow) ? selectedRow : 0;
}

std::string AdminTabPresenter::helpKeyAtIndex(int row) const
{
    return isRow(row) ? mTaskList.entries[static_cast<std::size_t>(row)].helpKey : std::string();
}

AdminTabPresenter::Perform AdminTabPresenter::performRow(int selectedRow) const
{
    if (!isRow(selectedRow))
        return {};
    const AdminTaskEntry& entry = mTaskList.entries[static_cast<std::size_t>(selectedRow)];
    if (entry.isHeader != 0)
        return {Perform::Kind::HeadingError, 0};
    return {Perform::Kind::Post, entry.taskCode};
}

AdminTabPresenter::Perform AdminTabPresenter::performFunctionButton(int selectedRow, AdminTabWindow& window) const
{
    const Perform perform = performRow(selectedRow);
    switch (perform.kind) {
    case Perform::Kind::Nothing:
        break;
    case Perform::Kind::HeadingError:
        LumAlert::errorMessage(ErrorKeys::kAdminHeadingError, 0, 1);
        break;
    case Perform::Kind::Post:
        // The order matters: the window stays away until post returns.
        window.orderOut();
        platform::NotificationCenter::instance().post(
            NotificationNames::kPerformAdminTaskNotification, platform::NotificationObject::integer(perform.taskCode));
        window.bringBack();
        break;
    }
    return perform;
}
