/*
 * Adds a user entry with read, write and execute for one account to a folder's default access list
 * and then to its own list, through libacl. The folder must be a real one, owned by the effective
 * user, that already has a default list. Each list is read, changed in memory, validated and
 * written back whole, so a failure before the write leaves that list as it was.
 */
#include "platform/files/FolderAccess.h"

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {
namespace {

// Owns one list as libacl hands it out.
class AccessList final {
public:
    AccessList(const std::string& path, acl_type_t type)
        : mAcl(::acl_get_file(path.c_str(), type))
    {
    }
    ~AccessList()
    {
        if (mAcl)
            ::acl_free(mAcl);
    }
    AccessList(const AccessList&) = delete;
    AccessList& operator=(const AccessList&) = delete;

    // A folder without a default list gives a valid list with no entries, while an unsupported
    // volume gives null; both count as empty, as does an error (-1).
    bool empty() const { return !mAcl || ::acl_entries(mAcl) <= 0; }
    // By reference, because libacl may move the list when an entry is added and stores the new
    // handle here for the destructor to free.
    acl_t& get() { return mAcl; }

private:
    acl_t mAcl;
};

// The named entry of the account in the list, or a new one; nothing when none can be made.
bool findOrAddUserEntry(acl_t& acl, uid_t uid, acl_entry_t& found)
{
    // An entry already there is reused, since acl_valid refuses two user entries for the same
    // account.
    acl_entry_t entry;
    for (int r = ::acl_get_entry(acl, ACL_FIRST_ENTRY, &entry); r == 1;
         r = ::acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag;
        if (::acl_get_tag_type(entry, &tag) != 0 || tag != ACL_USER)
            continue;
        auto* qualifier = static_cast<uid_t*>(::acl_get_qualifier(entry));
        const bool same = qualifier && *qualifier == uid;
        if (qualifier)
            ::acl_free(qualifier);
        if (same) {
            found = entry;
            return true;
        }
    }
    if (::acl_create_entry(&acl, &entry) != 0 || ::acl_set_tag_type(entry, ACL_USER) != 0
        || ::acl_set_qualifier(entry, &uid) != 0)
        return false;
    found = entry;
    return true;
}

bool grantEverything(acl_entry_t entry)
{
    acl_permset_t permissions;
    return ::acl_get_permset(entry, &permissions) == 0 && ::acl_clear_perms(permissions) == 0
        && ::acl_add_perm(permissions, ACL_READ) == 0 && ::acl_add_perm(permissions, ACL_WRITE) == 0
        && ::acl_add_perm(permissions, ACL_EXECUTE) == 0 && ::acl_set_permset(entry, permissions) == 0;
}

// Names the account in one of the folder's lists, once however often it is asked.
bool nameIn(const std::string& folder, acl_type_t type, uid_t uid)
{
    AccessList list(folder, type);
    acl_entry_t entry;
    // The mask caps what a named user gets: under r-x, a new rwx entry would still not allow
    // writing. So it is recalculated after the grant, and before the validity check, which
    // requires a mask once a user is named.
    return !list.empty() && findOrAddUserEntry(list.get(), uid, entry) && grantEverything(entry)
        && ::acl_calc_mask(&list.get()) == 0 && ::acl_valid(list.get()) == 0
        && ::acl_set_file(folder.c_str(), type, list.get()) == 0;
}

} // namespace

InheritedAccess nameRunningAccountInInheritedAccess(const std::string& folder)
{
    return nameAccountInInheritedAccess(folder, ::geteuid());
}

InheritedAccess nameAccountInInheritedAccess(const std::string& folder, std::uint32_t account)
{
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return InheritedAccess::NotHandedOn;
    AccessList inherited(folder, ACL_TYPE_DEFAULT);
    if (inherited.empty())
        return InheritedAccess::NotHandedOn; // no list support, or nothing handed on
    const auto uid = static_cast<uid_t>(account);
    // The folder's own list is touched only once the default list has been written.
    const bool named = nameIn(folder, ACL_TYPE_DEFAULT, uid) && nameIn(folder, ACL_TYPE_ACCESS, uid);
    return named ? InheritedAccess::Named : InheritedAccess::Failed;
}

} // namespace platform::fs
