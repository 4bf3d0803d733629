/*
 * Holds the user and class lists of a dialog together with the selected row of each, and answers
 * names and members from them. initialize() takes fresh lists and selects their first rows; the
 * select methods then move a row. A row of -1 means no selection, and the getters turn it into an
 * empty answer.
 */
#include "admin/results/ResultsUserChoice.h"

#include "core/users/Classes.h"
#include "core/users/UsersUtils.h"

namespace {

// With 3 rows, 2 is kept, while 3 and -1 both give -1.
int rowWithin(int row, std::size_t count)
{
    return row >= 0 && static_cast<std::size_t>(row) < count ? row : -1;
}

} // namespace

ResultsUserChoice::ResultsUserChoice() = default;
ResultsUserChoice::~ResultsUserChoice() = default;

void ResultsUserChoice::initialize(bool includeAdmin)
{
    const auto users = UsersUtils::getUserListFromType(UsersUtils::kAllUsers, includeAdmin);
    m_pUserList = users ? users->stringList() : std::vector<std::string>();
    mUserRow = m_pUserList.empty() ? -1 : 0;
    m_pClassesList = std::make_unique<Classes>();
    mClassRow = m_pClassesList->count() > 0 ? 0 : -1;
}

std::vector<std::string> ResultsUserChoice::classNames() const
{
    std::vector<std::string> names;
    if (m_pClassesList)
        for (int i = 0; i < m_pClassesList->count(); ++i)
            names.push_back(m_pClassesList->getClassNameAtIndex(i));
    return names;
}

bool ResultsUserChoice::hasClasses() const
{
    return m_pClassesList && m_pClassesList->count() > 0;
}

void ResultsUserChoice::selectUser(int row)
{
    mUserRow = rowWithin(row, m_pUserList.size());
}

void ResultsUserChoice::selectClass(int row)
{
    mClassRow = rowWithin(row, classNames().size());
}

std::optional<std::string> ResultsUserChoice::selectedUserName() const
{
    if (mUserRow < 0)
        return std::nullopt;
    // initialize() and selectUser() keep the row inside the list, so it can index without a
    // further check.
    return m_pUserList[static_cast<std::size_t>(mUserRow)];
}

std::optional<std::string> ResultsUserChoice::selectedClassName() const
{
    if (mClassRow < 0 || !m_pClassesList)
        return std::nullopt;
    return m_pClassesList->getClassNameAtIndex(mClassRow);
}

// Gives an empty list both for no selection and for a class without members, so a caller cannot
// tell the two apart from the result.
std::vector<std::string> ResultsUserChoice::membersOfSelectedClass() const
{
    std::vector<std::string> members;
    if (mClassRow >= 0 && m_pClassesList)
        for (int i = 0; i < m_pClassesList->userCountAtClassIndex(mClassRow); ++i)
            members.push_back(m_pClassesList->getUserAtIndex(i, mClassRow));
    return members;
}
