#pragma once

#include <optional>
#include <string>

namespace platform::fs {

/// A working folder of its owner's (an import builds a set in one): made afresh beside what it
/// works on, named "." + stem + "." + 16 hexadecimal digits + ".tmp" (a name no listed set can
/// have), held under a lock for its whole life and removed with all it holds when it goes.
///
/// The lock is an exclusive lock on a file inside the folder (kLockFileName), not on the folder
/// itself: a network volume locks only files open for writing, and a folder cannot be opened
/// so. The owner builds in subfolders of its own choosing, never moving the lock file out.
class TemporaryFolder final {
public:
    /// The lock file's name: hidden, and no name a set's file is ever given.
    static constexpr const char* kLockFileName = ".working-folder.lock";

    /// Makes and locks a new folder in parent (a real folder, not a link). Made exclusively:
    /// whatever stands there already is never taken over. Nothing on failure.
    static std::optional<TemporaryFolder> create(const std::string& parent, const std::string& stem);

    /// Removes the folder with everything in it (never following a link), then lets go of it.
    ~TemporaryFolder();
    TemporaryFolder(TemporaryFolder&& other) noexcept;
    TemporaryFolder& operator=(TemporaryFolder&& other) noexcept;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// The folder's path, without a trailing "/".
    const std::string& path() const { return mPath; }

    /// The clean-up's side: removes the working folder at the path (a real folder, not a link)
    /// with all it holds unless its owner still holds it. Where its lock cannot be tested, only
    /// one untouched for WriterLock::kUntestableAgeSeconds goes. True when it was removed.
    static bool removeIfAbandoned(const std::string& path);

private:
    TemporaryFolder(std::string path, int lockFd);
    void release();

    std::string mPath;
    int mLockFd = -1;
};

} // namespace platform::fs
