/*
 * Edits class membership on a Classes object held in memory, which OKButton writes and
 * CancelButton discards. The three selections are row numbers, with -1 for none, and the member
 * row depends on the class row. Selecting a class therefore also resets the member row, and the
 * methods that add or delete a class finish through selectClass. initialize must run first, since
 * it creates the Classes object the buttons work on.
 */
#include "admin/users/AddToClassesPresenter.h"

#include "admin/users/AdminUsers.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/Classes.h"
#include "core/users/LumAdmin.h"
#include "core/users/UsersUtils.h"

#include <algorithm>

namespace {

// Turns a row outside the table into -1: with 3 rows, 2 stays 2 but 3 becomes -1.
int rowWithin(int row, int count)
{
    return row >= 0 && row < count ? row : -1;
}

int firstRowOf(int count)
{
    return count > 0 ? 0 : -1;
}

void tell(const char* key)
{
    LumAlert::errorMessage(key, 0, 1);
}

} // namespace

AddToClassesPresenter::AddToClassesPresenter() = default;
AddToClassesPresenter::~AddToClassesPresenter() = default;

void AddToClassesPresenter::initialize()
{
    m_pUserList = AdminUsers::listOfKind(UsersUtils::kAllUsers);
    mUserRow = firstRowOf(static_cast<int>(m_pUserList.size()));
    m_pClassList = std::make_unique<Classes>();
    // Comes after the Classes object is made, because classCount is 0 without one and no row would
    // be selected.
    selectClass(firstRowOf(classCount()));
}

int AddToClassesPresenter::classCount() const
{
    return m_pClassList ? m_pClassList->count() : 0;
}

std::vector<std::string> AddToClassesPresenter::classNames() const
{
    std::vector<std::string> names;
    for (int i = 0; i < classCount(); ++i)
        names.push_back(m_pClassList->getClassNameAtIndex(i));
    return names;
}

std::vector<std::string> AddToClassesPresenter::membersOfSelectedClass() const
{
    if (!m_pClassList || mClassRow < 0)
        return {};
    std::vector<std::string> members;
    // The member's index comes first in getUserAtIndex and the class's second.
    for (int i = 0; i < m_pClassList->userCountAtClassIndex(mClassRow); ++i)
        members.push_back(m_pClassList->getUserAtIndex(i, mClassRow));
    return members;
}

void AddToClassesPresenter::selectUser(int row)
{
    mUserRow = rowWithin(row, static_cast<int>(m_pUserList.size()));
}

void AddToClassesPresenter::selectClass(int row)
{
    // The class row must be set first, as membersOfSelectedClass on the next line reads it.
    mClassRow = rowWithin(row, classCount());
    mMemberRow = firstRowOf(static_cast<int>(membersOfSelectedClass().size()));
}

void AddToClassesPresenter::selectMember(int row)
{
    mMemberRow = rowWithin(row, static_cast<int>(membersOfSelectedClass().size()));
}

bool AddToClassesPresenter::hasClassNamed(const std::string& name) const
{
    return m_pClassList && m_pClassList->isDuplicateClass(name);
}

void AddToClassesPresenter::addClass(const std::string& name)
{
    if (!m_pClassList || name.empty() || hasClassNamed(name))
        return;
    m_pClassList->addClass(name);
    // Relies on the new class standing last in the list: with 3 classes before, row 3 is selected.
    selectClass(classCount() - 1);
}

void AddToClassesPresenter::DeleteClassButton()
{
    if (mClassRow < 0) {
        tell(ErrorKeys::kNoClassesErr);
        return;
    }
    m_pClassList->deleteClassAtIndex(mClassRow);
    // Keeps the same row, or moves up when the last one went: deleting row 2 of 3 gives min(2, 1)
    // = 1, and deleting the only class gives -1.
    selectClass(std::min(mClassRow, classCount() - 1));
}

void AddToClassesPresenter::AssignUserToClassButton()
{
    if (mUserRow < 0) {
        tell(ErrorKeys::kUserNotSelectedErr);
        return;
    }
    if (mClassRow < 0) {
        tell(ErrorKeys::kNoClassesErr);
        return;
    }
    const std::string& user = m_pUserList[static_cast<std::size_t>(mUserRow)];
    if (AdminUsers::isReservedName(user)) {
        tell(ErrorKeys::kUserNameReserved);
        return;
    }
    m_pClassList->addUserToClassAtIndex(user, mClassRow);
    // The members are read again after the change, so that the row found is the user's place in
    // the new list.
    const std::vector<std::string> members = membersOfSelectedClass();
    const auto joined = std::find(members.begin(), members.end(), user);
    mMemberRow = joined == members.end() ? firstRowOf(static_cast<int>(members.size()))
                                         : static_cast<int>(joined - members.begin());
}

void AddToClassesPresenter::DeleteUserFromClassButton()
{
    const std::vector<std::string> members = membersOfSelectedClass();
    if (mMemberRow < 0 || mMemberRow >= static_cast<int>(members.size())) {
        tell(ErrorKeys::kUserNotSelectedErr);
        return;
    }
    // A user is in one class at most, so the class that holds the member is the selected one.
    m_pClassList->removeUser(members[static_cast<std::size_t>(mMemberRow)]);
    // members was copied before the removal, so the last row left is its size less 2: removing row
    // 2 of 3 selects row 1, and removing the only member gives -1.
    selectMember(std::min(mMemberRow, static_cast<int>(members.size()) - 2));
}

bool AddToClassesPresenter::OKButton()
{
    return !m_pClassList || m_pClassList->updateClasses();
}

// The row numbers are not reset here, so initialize must run before the classes are edited again.
void AddToClassesPresenter::CancelButton()
{
    m_pClassList.reset();
}
