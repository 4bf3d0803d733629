/*
 * Holds the classes in memory between a load from and a save to one property list, both made
 * through StoredFile. Creation runs cleanDB, which drops members without a user folder, writes the
 * file and empties the list; readClassDB then fills it again. Edits touch only the memory list and
 * are lost unless updateClasses follows, whereas the FromDisk methods delete user folders at once.
 * Edits by class name go through indexOfClass, and addUserToClassAtIndex is where a user's move
 * between classes is made.
 */
#include "core/users/Classes.h"
#include "core/messages/ErrorKeys.h"

#include "core/files/ObjUtils.h"
#include "core/lists/LumStringList.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/users/LumAdmin.h"
#include "core/users/NameCheck.h"
#include "core/users/UsersUtils.h"
#include "platform/text/PropertyList.h"

#include <algorithm>

namespace {

const char* const kClassesKey = "Classes";
const char* const kClassKey = "Class";
const char* const kUsersKey = "Users";

bool isAdminName(const std::string& name)
{
    return LumStringList::equalIgnoringCase(name, LumAdmin::kAdminName);
}

// The classes of a parsed file; false when the file is not laid out as a class list.
bool classesOf(const platform::PlistValue& root, std::vector<Classes::ClassEntry>& out)
{
    const platform::PlistValue* list = root.find(kClassesKey);
    if (!list || !list->isArray())
        return false;
    // Collected apart and moved to out at the very end, so a file rejected halfway leaves out
    // untouched.
    std::vector<Classes::ClassEntry> classes;
    for (const auto& entry : list->array()) {
        const platform::PlistValue* name = entry.find(kClassKey);
        const platform::PlistValue* users = entry.find(kUsersKey);
        if (!name || !name->isString())
            return false;
        Classes::ClassEntry item {name->toString(), {}};
        // A class without the "Users" entry simply has no members, but an entry of another type,
        // or one member that is not a string, rejects the whole file.
        if (users) {
            if (!users->isArray())
                return false;
            for (const auto& user : users->array()) {
                if (!user.isString())
                    return false;
                item.users.push_back(user.toString());
            }
        }
        classes.push_back(std::move(item));
    }
    out = std::move(classes);
    return true;
}

// The counterpart of classesOf: both keys are written even for a class without members, and the
// order of classes and members is kept.
std::string encodeClasses(const std::vector<Classes::ClassEntry>& classes)
{
    platform::PlistValue::Array list;
    for (const auto& entry : classes) {
        platform::PlistValue::Array users(entry.users.begin(), entry.users.end());
        platform::PlistValue::Dict item;
        item[kClassKey] = platform::PlistValue(entry.name);
        item[kUsersKey] = platform::PlistValue(std::move(users));
        list.emplace_back(std::move(item));
    }
    platform::PlistValue::Dict root;
    root[kClassesKey] = platform::PlistValue(std::move(list));
    return platform::serializePropertyList(platform::PlistValue(std::move(root)));
}

using Rules = StoredFileRules;

// No file means no classes; the clean-up at creation writes one. A file that is not laid out
// as a class list (an empty one too, or one of another type where a list, a dictionary or a
// name belongs) is damaged and kept aside; one that cannot be moved is never written over, and
// every save says so.
constexpr StoredFileRules kClassesFileRules {
    .whenAbsent = Rules::WhenAbsent::KeepAbsent,
    .whenEmpty = Rules::WhenEmpty::Damaged,
    .maxBytes = kPropertyListMaxBytes,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::NeverReplaced,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::ToldEveryTime,
    .naming = Rules::Naming::Unnamed,
    .damagedKeptKey = ErrorKeys::kClassesFileDamaged,
    .damagedNotKeptKey = ErrorKeys::kClassesFileDamagedNotKept,
    .saveFailedKey = ErrorKeys::kClassesSaveErr,
};

StoredFile<std::vector<Classes::ClassEntry>>::Format classesFormat()
{
    return {
        [](const std::string& bytes) -> std::optional<std::vector<Classes::ClassEntry>> {
            const platform::PlistReadResult read = platform::parsePropertyList(bytes);
            std::vector<Classes::ClassEntry> classes;
            // Bytes that do not parse and a list laid out wrongly both give nullopt, which is what
            // makes the file damaged under kClassesFileRules.
            if (!read.ok() || !classesOf(read.value, classes))
                return std::nullopt;
            return classes;
        },
        encodeClasses,
        [] { return std::vector<Classes::ClassEntry>(); },
    };
}

} // namespace

Classes::Classes()
    : Classes(ObjUtils::externalPath(), AlertStoreReporter::instance())
{
}

Classes::Classes(const std::string& dataFolder, StoreReporter& reporter)
    : mPath(dataFolder + "classes")
    , mFile(classesFormat(), kClassesFileRules, reporter)
{
    // cleanDB either leaves the list empty after its work or returns before reading when there is
    // no user list, so the read below is needed in both cases.
    cleanDB();
    if (!mFile.heldBack(mPath)) // else the damaged file was reported once and is left alone
        readClassDB();
}

int Classes::count() const
{
    return static_cast<int>(m_pClassList.size());
}

std::string Classes::getClassNameAtIndex(int index) const
{
    return index >= 0 && index < count() ? m_pClassList[static_cast<std::size_t>(index)].name : std::string();
}

int Classes::userCountAtClassIndex(int index) const
{
    return index >= 0 && index < count() ? static_cast<int>(m_pClassList[static_cast<std::size_t>(index)].users.size())
                                         : 0;
}

std::string Classes::getUserAtIndex(int userIndex, int classIndex) const
{
    // A bad classIndex needs no test of its own: userCountAtClassIndex gives 0 for it, and then
    // every userIndex from 0 up is refused.
    if (userIndex < 0 || userIndex >= userCountAtClassIndex(classIndex))
        return {};
    return m_pClassList[static_cast<std::size_t>(classIndex)].users[static_cast<std::size_t>(userIndex)];
}

// Gives the first match. addClass does not refuse a name that is already there, so addUser and
// removeAllUsersFromClass do not reach a second class of the same name.
int Classes::indexOfClass(const std::string& name) const
{
    for (int i = 0; i < count(); ++i)
        if (LumStringList::equalIgnoringCase(m_pClassList[static_cast<std::size_t>(i)].name, name))
            return i;
    return -1;
}

bool Classes::isDuplicateClass(const std::string& name) const
{
    return indexOfClass(name) >= 0;
}

bool Classes::addClass(const std::string& name)
{
    if (holdsControlByte(name))
        return false; // the file could not give it back as it was
    m_pClassList.push_back({name, {}});
    return true;
}

bool Classes::deleteClassAtIndex(int index)
{
    if (index < 0 || index >= count())
        return false;
    // Later classes move down by one: deleting index 1 of 4 puts the former 2 and 3 at 1 and 2, so
    // indexes a caller still holds must be adjusted.
    m_pClassList.erase(m_pClassList.begin() + index);
    return true;
}

bool Classes::addUser(const std::string& userName, const std::string& className)
{
    const int index = indexOfClass(className);
    // Also false when the user is in that class already.
    return index >= 0 && addUserToClassAtIndex(userName, index);
}

bool Classes::addUserToClassAtIndex(const std::string& userName, int classIndex)
{
    if (classIndex < 0 || classIndex >= count())
        return false;
    const auto& members = m_pClassList[static_cast<std::size_t>(classIndex)].users;
    const bool member = std::any_of(members.begin(), members.end(),
        [&](const std::string& m) { return LumStringList::equalIgnoringCase(m, userName); });
    // Must be settled before removeUser runs; otherwise adding a present member again would take
    // the name out and put it back at the end, changing the order of the members.
    if (member)
        return false;
    // Keeps the user in one class: "Ann" in class 0, added to class 1, ends up only in 1. Only a
    // member is erased here, not a class, so classIndex still points at the same class. A user
    // without a class is just appended.
    removeUser(userName);
    m_pClassList[static_cast<std::size_t>(classIndex)].users.push_back(userName);
    return true;
}

bool Classes::removeUser(const std::string& userName)
{
    // Stops after one removal, which is enough as long as a user is in at most one class.
    for (auto& entry : m_pClassList) {
        auto it = std::find_if(entry.users.begin(), entry.users.end(),
            [&](const std::string& m) { return LumStringList::equalIgnoringCase(m, userName); });
        if (it != entry.users.end()) {
            entry.users.erase(it);
            return true;
        }
    }
    return false;
}

bool Classes::removeAllUsersFromClass(const std::string& className)
{
    const int index = indexOfClass(className);
    if (index < 0)
        return false;
    // Assigning a whole entry replaces the spelling too: emptying "Grade 5" as "grade 5" leaves a
    // class named "grade 5" at the same index.
    m_pClassList[static_cast<std::size_t>(index)] = {className, {}};
    return true;
}

void Classes::removeUserFromDisk(const std::string& userName)
{
    if (!isAdminName(userName))
        LumAdmin::deleteTheUser(userName);
    // Done for the administrator too, who keeps the folder but leaves the class.
    removeUser(userName);
}

void Classes::removeUsersInClassFromDisk(const std::string& className)
{
    // The folders go first, because the member names are lost once the class is emptied below.
    for (const auto& entry : m_pClassList) {
        if (!LumStringList::equalIgnoringCase(entry.name, className))
            continue;
        for (const std::string& member : entry.users)
            if (!isAdminName(member))
                LumAdmin::deleteTheUser(member);
    }
    removeAllUsersFromClass(className);
}

bool Classes::removeAllUsersFromDisk()
{
    UsersUtils::removeAllUsersFromDisk();
    // The names are copied because each call below replaces the entry it empties, name included.
    std::vector<std::string> names;
    for (const auto& entry : m_pClassList)
        names.push_back(entry.name);
    for (const std::string& name : names)
        removeUsersInClassFromDisk(name);
    return true;
}

bool Classes::updateClasses()
{
    return writeClassDB();
}

bool Classes::readClassDB()
{
    StoredFileLoad<std::vector<ClassEntry>> loaded = mFile.load(mPath);
    m_pClassList = std::move(loaded.value); // no classes unless the file was read
    // False also covers the ordinary case that no file exists yet, so it does not by itself mean
    // trouble.
    return loaded.readFromFile();
}

bool Classes::writeClassDB()
{
    return mFile.save(mPath, m_pClassList) == StoredFileSave::Saved;
}

void Classes::cleanDB()
{
    const auto users = UsersUtils::getUserListFromType(UsersUtils::kAllUsers, true);
    if (!users)
        return; // without the data folder nobody can be told apart from a missing user
    readClassDB();
    // isDuplicate serves as the membership test: with a class of "Ann" and "Bob" where only "Ann"
    // has a folder, "Bob" is dropped. A class that loses its last member stays in the list.
    for (auto& entry : m_pClassList)
        std::erase_if(entry.users, [&](const std::string& m) { return !users->isDuplicate(m); });
    // Written even when nothing was dropped, so that the file always has the layout this
    // class writes. A file that was damaged and could not be moved stays as it is
    // (readClassDB told the user).
    if (!mFile.heldBack(mPath))
        writeClassDB();
    // Whoever calls this on a list in use must call readClassDB afterwards. Edits not yet saved
    // are gone by then, since the read above has already replaced them.
    m_pClassList.clear();
}
