/*
 * Turns the chosen row of the viewing chooser into an Outcome for the caller to act on: one user's
 * results, a titled report over a list of users, or graphs over such a list. initialize has to run
 * first, since it fills the lists that the later selections refer to. The View button then reads
 * the row and the selections without changing them. Both class rows get their members through
 * selectedClassMembers, which shows its own message on failure and leaves the outcome at
 * Kind::None.
 */
#include "admin/results/ViewUserTestResultsPresenter.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"

namespace {

constexpr const char* kClassTitle = "Test Results for: %@";
constexpr const char* kAllUsersTitle = "Test Results for ALL users";

} // namespace

void ViewUserTestResultsPresenter::initialize()
{
    mViewType = static_cast<int>(ViewType::UserResults);
    mChoice.initialize(true);
}

bool ViewUserTestResultsPresenter::selectedClassMembers(std::vector<std::string>& members, std::string& name) const
{
    // Tested before the selection: with no classes nothing can be selected either, and the user
    // would get the less exact message.
    if (!mChoice.hasClasses()) {
        LumAlert::errorMessage(ErrorKeys::kNoClasses, 0, 2);
        return false;
    }
    const auto className = mChoice.selectedClassName();
    if (!className) {
        LumAlert::errorMessage(ErrorKeys::kNoClassesErr, 0, 1);
        return false;
    }
    name = *className;
    members = mChoice.membersOfSelectedClass();
    return true;
}

ViewUserTestResultsPresenter::Outcome ViewUserTestResultsPresenter::viewTestResultsButton() const
{
    using Kind = Outcome::Kind;
    Outcome outcome;
    // chooseViewType stores a row unchecked; one outside the enum, such as 5, matches no case and
    // leaves Kind::None.
    switch (static_cast<ViewType>(mViewType)) {
    case ViewType::UserResults:
        if (const auto user = mChoice.selectedUserName()) {
            outcome.kind = Kind::UserResults;
            outcome.userName = *user;
        } else {
            LumAlert::errorMessage(ErrorKeys::kUserNotSelectedErr, 0, 1);
        }
        break;
    case ViewType::ClassReport: {
        std::string name;
        if (selectedClassMembers(outcome.users, name)) {
            outcome.kind = Kind::Report; // a class without members gives an empty report
            outcome.title = formatWithStrings(kClassTitle, {name});
        }
        break;
    }
    case ViewType::AllUsersReport:
        outcome.kind = Kind::Report;
        outcome.title = kAllUsersTitle;
        outcome.users = mChoice.userList();
        break;
    case ViewType::ClassGraphs: {
        std::string name;
        if (!selectedClassMembers(outcome.users, name))
            break;
        if (outcome.users.empty()) {
            LumAlert::errorMessage(ErrorKeys::kNoUsersInClass, 0, 2);
            break;
        }
        outcome.kind = Kind::Graphs;
        break;
    }
    case ViewType::AllUsersGraphs:
        outcome.users = mChoice.userList();
        if (!outcome.users.empty()) // the graphs step through a list that has someone in it
            outcome.kind = Kind::Graphs;
        break;
    }
    return outcome;
}
