#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform::fs {

/// A file being written to replace another: written under a temporary name beside its target
/// ("." + name + "." + 16 hexadecimal digits + ".tmp") and renamed over it once whole. From the
/// moment that name exists until after the rename the file is held under an exclusive lock,
/// so that the clean-up at the start of another copy of the program never takes it.
/// Where the volume can, the file is made without a name, locked and written, and only then
/// linked to its temporary name, so that a named temporary never exists unlocked and a crash
/// while writing leaves nothing at all.
class TemporaryFile final {
public:
    enum class Creation {
        UnnamedFirst, // without a name where the volume can, else named at once
        NamedAtOnce, // named from the start, as on a volume that cannot make a file without one
    };

    /// Makes and locks the temporary in target's folder; error() tells whether it worked.
    explicit TemporaryFile(const std::string& target, Creation creation = Creation::UnnamedFirst);
    /// Not committed: the temporary goes.
    ~TemporaryFile();
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&& other) noexcept;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    /// kNoErr while the file can be written and committed, else the FileError that stopped it.
    std::int32_t error() const { return mError; }
    /// The temporary name's path; empty while the file has none yet.
    const std::string& path() const { return mPath; }

    /// Writes all the bytes and syncs them to the disk.
    std::int32_t write(std::string_view bytes);
    /// Gives a file made without a name its temporary name (one that has it keeps it).
    std::int32_t giveName();
    /// Gives the file its permission bits and its name, renames it over the target and syncs
    /// the folder so that the new name survives a power loss; the lock goes only then.
    std::int32_t commit(mode_t mode);

    /// The clean-up's side: removes a temporary file at the path (a regular file, not a link)
    /// unless a writer still holds it. Where its lock cannot be tested, only one untouched for
    /// WriterLock::kUntestableAgeSeconds goes. True when it was removed.
    static bool removeIfAbandoned(const std::string& path);

private:
    void createUnnamed();
    void createNamed();
    void discard();

    std::string mTarget;
    std::string mFolder;
    std::string mPath;
    int mFd = -1;
    std::int32_t mError = 0;
};

} // namespace platform::fs
