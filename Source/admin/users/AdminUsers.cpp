/*
 * Gives the user dialogs one set of rules for names, passwords and the number of users, and
 * creates a user in two steps. The functions hold no state; the checks only answer, and createUser
 * does not repeat them, so callers run them first.
 */
#include "admin/users/AdminUsers.h"

#include "core/control/Edition.h"
#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/users/LumAdmin.h"
#include "core/users/LumEncryption.h"
#include "core/users/UserFolders.h"
#include "core/users/UsersUtils.h"
#include "platform/text/MacRoman.h"

namespace {

// The single user of the one-user edition; a user of that name elsewhere would take its place.
constexpr const char* kSingleUserName = "LumUser";

} // namespace

std::vector<std::string> AdminUsers::listOfKind(std::uint16_t kind)
{
    const auto users = UsersUtils::getUserListFromType(kind, false);
    // No list at all is turned into an empty one, so callers need not tell the two apart.
    return users ? users->stringList() : std::vector<std::string>();
}

bool AdminUsers::isReservedName(const std::string& name)
{
    return LumStringList::equalIgnoringCase(name, UserFolders::kAdminName)
        || LumStringList::equalIgnoringCase(name, kSingleUserName);
}

std::string AdminUsers::nameRefusal(const std::string& name)
{
    if (name.empty())
        return ErrorKeys::kUserNameBlank;
    if (name.front() == ' ')
        return ErrorKeys::kUserNameSpace;
    if (isReservedName(name))
        return ErrorKeys::kUserNameReserved;
    if (const NameProblem problem = checkPathName(name, kMaxUserNameBytes); problem != NameProblem::None)
        return refusalKeyOf(problem, ErrorKeys::kUserNameNotAllowed);
    return {};
}

bool AdminUsers::isStorablePassword(const std::string& password)
{
    const auto macRoman = platform::utf8ToMacRoman(password);
    // The limit counts Mac Roman bytes, not UTF-8 ones: "é" takes two bytes as typed but counts as
    // one here.
    if (!macRoman || macRoman->size() > kMaxStoredPasswordBytes)
        return false;
    for (unsigned char c : macRoman->bytes())
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool AdminUsers::roomForUsers(int edition, int existingUsers, int newUsers)
{
    // Asks whether the last of the new users may still be added: with 3 existing and 2 new, the
    // edition is asked about 4. Adding nobody passes without asking.
    return newUsers <= 0 || Edition::mayAddUser(edition, existingUsers + newUsers - 1);
}

bool AdminUsers::createUser(const std::string& name, const std::optional<std::string>& password)
{
    if (!LumAdmin::instance().createUserDirectory(name))
        return false;
    // The folder comes first and stays when storing the password fails, so false does not mean
    // that nothing was created.
    return !password || LumAdmin::savePassword(*password, name);
}
