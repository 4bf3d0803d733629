/*
 * Imports users, passwords and classes from a delimited text file. importFile reads the bytes and
 * importText parses them, checks every record and the edition's limit, and only then adds the
 * users one by one. A fault found by the checks leaves all users untouched, while a failure during
 * the adding stops there and keeps the users already written. The Replace All answer is shared
 * between the calls of addUser and lasts for one import.
 */
#include "admin/users/ImportUserListPresenter.h"

#include "admin/users/AdminUsers.h"
#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/Classes.h"
#include "core/users/LumAdmin.h"
#include "core/users/NameCheck.h"
#include "core/users/UsersUtils.h"
#include "platform/files/FileSystem.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Every fault of the file: critical, with OK.
void fault(const std::string& text)
{
    LumAlert::message(text, 0, 2);
}

// The line number fills the message's first mark and the name its second; callers whose message is
// not about a name leave it empty.
void faultOfLine(const char* key, int line, const std::string& name = {})
{
    fault(formatWithStrings(LumAlert::errorText(key), {std::to_string(line), name}));
}

bool isAmong(const std::vector<std::string>& names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(),
        [&](const std::string& other) { return LumStringList::equalIgnoringCase(other, name); });
}

bool meansNone(const std::string& field)
{
    return field == UserListFile::kNone;
}

// Passwords read from the file are wiped once the import is over.
void forgetPasswords(UserListFile::Parse& parse)
{
    for (UserListRecord& record : parse.records) {
        // The characters are overwritten before clear, which by itself only sets the length to 0
        // and need not touch them.
        std::fill(record.password.begin(), record.password.end(), '\0');
        record.password.clear();
    }
}

} // namespace

ImportUserListPresenter::ImportUserListPresenter(int edition)
    : mEdition(edition)
{
}

// Returns the number of users added; 0 also stands for a file that could not be read, which the
// user has then been told.
int ImportUserListPresenter::importFile(const std::string& path)
{
    platform::fs::StoredBytes file = platform::fs::readStoredFile(path, UserListFile::kMaxFileBytes);
    switch (file.status) {
    case platform::fs::ReadStatus::Read:
        break;
    case platform::fs::ReadStatus::NotRegular:
        fault(LumAlert::errorText(ErrorKeys::kUserListNotAFile));
        return 0;
    case platform::fs::ReadStatus::TooLarge:
        fault(LumAlert::errorText(ErrorKeys::kUserListTooLarge));
        return 0;
    case platform::fs::ReadStatus::Missing:
    case platform::fs::ReadStatus::Unreadable:
        fault(LumAlert::errorText(ErrorKeys::kImportFileOpenErr));
        return 0;
    }
    const int imported = importText(file.bytes);
    // importText works on a view of these bytes, so they may be overwritten only after it has
    // returned.
    std::fill(file.bytes.begin(), file.bytes.end(), '\0');
    return imported;
}

int ImportUserListPresenter::importText(std::string_view text)
{
    // A Replace All answer is for the import that asked, not for the next one.
    m_bReplaceAll = false;
    UserListFile::Parse parse = UserListFile::parse(text, delimiter());
    int imported = 0;
    // Only a file without records and without a fault is called empty; when parsing failed before
    // the first record, checkRecords tells that fault instead.
    if (parse.records.empty() && parse.fault == UserListFile::Fault::None)
        fault(LumAlert::errorText(ErrorKeys::kUserListEmpty));
    else if (checkRecords(parse) && checkUserLimit(parse)) {
        // Set before the first user is written, so it also holds when every user is skipped or the
        // first one fails.
        mImportDone = true;
        for (const UserListRecord& record : parse.records) {
            const AddResult result = addUser(record.name, record.password, record.className);
            if (result == AddResult::Failed)
                break; // what could not be written for one user fails for the next as well
            if (result == AddResult::Added)
                ++imported;
        }
    }
    // Reached on every path through the checks and the loop, so the parsed passwords are
    // overwritten after a refused import too.
    forgetPasswords(parse);
    m_bReplaceAll = false;
    return imported;
}

bool ImportUserListPresenter::checkRecords(const UserListFile::Parse& parse) const
{
    // The same fault has a different message for each delimiter, so the one in use picks the text.
    const bool semicolon = delimiter() == ';';
    switch (parse.fault) {
    case UserListFile::Fault::None:
        break;
    case UserListFile::Fault::LineTooLong:
        faultOfLine(ErrorKeys::kImportLineLengthErr, parse.faultLine);
        return false;
    case UserListFile::Fault::NoFirstDelimiter:
        faultOfLine(semicolon ? ErrorKeys::kMissingSemiColonErr : ErrorKeys::kMissingTabErr, parse.faultLine);
        return false;
    case UserListFile::Fault::NoSecondDelimiter:
        fault(semicolon ? "The line of data was missing the ';' delimiter after the user name."
                        : "The line of data was missing the Tab delimiter after the user name.");
        return false;
    }
    // Every line is checked before the first user is written, so that a list with a bad
    // line leaves everything as it was.
    for (const UserListRecord& record : parse.records) {
        if (record.name.empty())
            continue; // such a line imports nothing
        // Stands before the general name check, which refuses reserved names too and would give
        // them the less exact message.
        if (AdminUsers::isReservedName(record.name)) {
            faultOfLine(ErrorKeys::kImportUserNameReserved, record.line, record.name);
            return false;
        }
        if (!AdminUsers::nameRefusal(record.name).empty()) {
            faultOfLine(ErrorKeys::kImportUserNameNotAllowed, record.line, record.name);
            return false;
        }
        // The mark for no password is let through first, as it is never stored as a password.
        if (!meansNone(record.password) && !AdminUsers::isStorablePassword(record.password)) {
            faultOfLine(ErrorKeys::kImportPasswordNotAllowed, record.line);
            return false;
        }
        if (holdsControlByte(record.className)) {
            faultOfLine(ErrorKeys::kImportClassNameNotAllowed, record.line);
            return false;
        }
    }
    return true;
}

// Counts only the users the import would really add: with "Ann" existing, the lines "Ann", "Dee"
// and "dee" make one new user, because names are compared ignoring case and repeats count once.
bool ImportUserListPresenter::checkUserLimit(const UserListFile::Parse& parse) const
{
    const std::vector<std::string> existing = AdminUsers::listOfKind(UsersUtils::kAllUsers);
    std::vector<std::string> added;
    for (const UserListRecord& record : parse.records)
        if (!record.name.empty() && !isAmong(existing, record.name) && !isAmong(added, record.name))
            added.push_back(record.name);
    if (AdminUsers::roomForUsers(mEdition, static_cast<int>(existing.size()), static_cast<int>(added.size())))
        return true;
    LumAlert::errorMessage(ErrorKeys::kFiveUsersAdd, 0, 2);
    return false;
}

// Adds or overwrites one user. Skipped lets the import go on with the next record, while Failed
// ends it.
ImportUserListPresenter::AddResult ImportUserListPresenter::addUser(
    const std::string& name, const std::string& password, const std::string& className)
{
    if (name.empty())
        return AddResult::Skipped;
    // The file's lines were checked; a name given here directly is checked the same way, so
    // that nobody overwrites the administrator's password through it.
    if (!AdminUsers::nameRefusal(name).empty())
        return AddResult::Failed;
    // The list is asked for again for each record, so a name that occurs twice in the file brings
    // up the question at its second line. After Replace All the lookup is left out altogether.
    if (!m_bReplaceAll && isAmong(AdminUsers::listOfKind(UsersUtils::kAllUsers), name)) {
        const std::string question = formatWithStrings(
            "Warning - The user \"%@\" already exists. Do you want to continue and overwrite existing password and "
            "class association?\nNote: if you proceed, this will not affect any user/test data.",
            {name});
        // Answer 3 sets the flag and goes on with this user, so later existing users are
        // overwritten without a question; any answer but 2 and 3 replaces this user alone.
        switch (LumAlert::message(question, 3, 0)) {
        case 2: // Do Not Replace
            return AddResult::Skipped;
        case 3:
            m_bReplaceAll = true;
            break;
        default: // Replace
            break;
        }
    }
    // Without a value, createUser stores no password, which differs from storing an empty one.
    const std::optional<std::string> newPassword = meansNone(password) ? std::nullopt : std::optional(password);
    if (!AdminUsers::createUser(name, newPassword))
        return AddResult::Failed;
    if (className.empty() || meansNone(className))
        return AddResult::Added;
    // The classes are loaded, changed and written for each user, so the users added before a
    // failure already have theirs.
    Classes classes;
    // The class is added only when no class has that name in any case, so several users of a new
    // class share the one made for the first of them.
    if (!classes.isDuplicateClass(className))
        classes.addClass(className);
    // Uses the name that storedUserName returns, since the file may spell an existing user in
    // another case.
    classes.addUser(LumAdmin::storedUserName(name), className);
    classes.updateClasses();
    return AddResult::Added;
}
