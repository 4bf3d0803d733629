#pragma once

#include <cstdint>
#include <string>

// The access control lists of the folders the program makes. In a lab's folder of user folders
// a default list names the administrator's account, so that it may manage every user folder;
// what it writes into a learner's folder must stay the learner's to read and replace, so the
// learner's folder names the learner's account too, to be handed on to every new file there.
namespace platform::fs {

/// What naming the running account in a folder's inherited access found.
enum class InheritedAccess {
    NotHandedOn, // no default list (or no list support) here, or the folder is another account's
    Named, // the running account is named, with read, write and search, in both lists
    Failed, // the folder hands a list on, but it could not be changed
};

/// Where a folder of the running account (not a link to one) carries a default access list,
/// names the running account in it and in the folder's own access list with read, write and
/// search, each mask recalculated. Any other folder is left as it is.
InheritedAccess nameRunningAccountInInheritedAccess(const std::string& folder);
/// The same for another account, in a folder of the running account: the user folder the
/// administrator's account makes for a learner whose own account it knows.
InheritedAccess nameAccountInInheritedAccess(const std::string& folder, std::uint32_t account);

} // namespace platform::fs
