#pragma once

#include <cstdint>
#include <string>

namespace platform::fs {

/// The exclusive lock a writer holds on what it is still writing (a temporary file, the lock
/// file of an import's working folder), and how the clean-up at a start tells whether anyone
/// still holds it. Copies of the program on one shared data folder, under different accounts
/// or on different machines, see each other's locks: the clean-up takes only what it can lock.
class WriterLock final {
public:
    WriterLock() = delete;

    enum class Attempt {
        Taken, // the lock is now held through the descriptor
        Held, // someone else holds it: still being written
        Untestable, // the volume cannot lock (or the file could not be opened to try)
    };

    /// Tries the exclusive lock on an open file without waiting.
    static Attempt tryExclusive(int fd);

    /// How long a leftover whose lock cannot be tested must lie untouched before it counts as
    /// abandoned. A save takes seconds and an import minutes at most; a day is far past both,
    /// and still clears a crash's leftovers by the next school day.
    static constexpr std::int64_t kUntestableAgeSeconds = 24 * 60 * 60;

    /// True when what stands at the path (itself, never what a link points at) was last
    /// modified kUntestableAgeSeconds or longer ago; a time in the future (another machine's
    /// clock ahead of ours) is never old.
    static bool untouchedPastBound(const std::string& path);
};

} // namespace platform::fs
