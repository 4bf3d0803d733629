#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the running operating-system account may do with a path, and whose a path is: the
// questions a data folder shared by several accounts (a school lab) raises.
namespace platform::fs {

/// The account the program runs as (its effective user id).
std::uint32_t runningAccount();

/// The account whose login name is the name exactly; nothing when there is none.
std::optional<std::uint32_t> accountWithLoginName(const std::string& name);

/// The account that owns the path itself (a symbolic link's own owner, never its target's,
/// whatever separators the path ends in);
/// nothing when the path cannot be examined.
std::optional<std::uint32_t> ownerOf(const std::string& path);

/// Whether this account can open the path for reading.
enum class Reach {
    Reachable,
    Missing, // nothing at the path
    Refused, // there, but this account lacks the permission (the folder above included)
    Failed, // any other failure
};
/// Opens the path for reading and closes it at once: a link is not followed and a named
/// pipe is not waited on, and neither counts as refused.
Reach readReach(const std::string& path);

/// Whether this account can create a file in a folder.
enum class WriteProbe {
    Writable,
    Missing, // the folder is not there
    Refused, // this account may not write there
    ReadOnlyVolume, // nobody may: the volume is mounted read-only
    Failed, // any other failure
};
/// Creates a file in the folder and removes it at once. Where the host allows, the file never
/// has a name; elsewhere its name is one no other start uses, so two starts at once, or one
/// after a crash that left a probe behind, never stand in each other's way.
WriteProbe probeFolderForWriting(const std::string& folder);

} // namespace platform::fs
