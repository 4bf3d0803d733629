/*
 * Turns the chosen clearing type into an action on the users and classes held by mChoice. One
 * user's results are not deleted here: the name is handed back for the one-user dialog, while a
 * class or all users are cleared by deleting each score file after a confirmed question.
 * initialize() must come first, because it fills the lists the button works from.
 */
#include "admin/results/ClearUserTestResultsPresenter.h"

#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/LumAdmin.h"
#include "platform/text/StringTables.h"

namespace {

std::string displayText(const char* key)
{
    return platform::StringTables::instance().text(DisplayKeys::kTable, key);
}

// Deleted results cannot come back: Return answers No.
bool askToClear(const std::string& text)
{
    return LumAlert::question(text, 1, 2) == 1;
}

} // namespace

void ClearUserTestResultsPresenter::initialize()
{
    mClearType = ClearType::SelectedUser;
    // Passing true keeps the administrator in the list, so the all-users case deletes the
    // administrator's scores too.
    mChoice.initialize(true);
}

// An empty answer does not mean that nothing was cleared: it also follows a finished class or
// all-users clearing.
std::optional<std::string> ClearUserTestResultsPresenter::clearTestResultsButton()
{
    switch (mClearType) {
    case ClearType::SelectedUser:
        if (const auto user = mChoice.selectedUserName())
            return user;
        LumAlert::errorMessage(ErrorKeys::kUserNotSelectedErr, 0, 1);
        break;
    case ClearType::UsersOfClass: {
        const auto className = mChoice.selectedClassName();
        if (!className) {
            LumAlert::errorMessage(ErrorKeys::kNoClassesErr, 0, 1);
            break;
        }
        if (askToClear(formatWithStrings(displayText(DisplayKeys::kRemoveAllTestsInClass), {*className})))
            for (const std::string& member : mChoice.membersOfSelectedClass())
                LumAdmin::deleteScoreFile(member);
        break;
    }
    case ClearType::AllUsers:
        if (askToClear(displayText(DisplayKeys::kRemoveAllTestsAllUsers)))
            for (const std::string& user : mChoice.userList())
                LumAdmin::deleteScoreFile(user);
        break;
    }
    return std::nullopt;
}
