/*
 * Tries a file's lock without waiting and, for files whose lock gives no answer, judges by the
 * last modification time instead; neither function keeps any state.
 */
#include "platform/files/WriterLock.h"

#include <cerrno>
#include <ctime>
#include <sys/file.h>
#include <sys/stat.h>

namespace platform::fs {

WriterLock::Attempt WriterLock::tryExclusive(int fd)
{
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0)
        return Attempt::Taken;
    // ENOLCK, EOPNOTSUPP, EBADF (a network volume that locks only files open for writing)...
    return errno == EWOULDBLOCK ? Attempt::Held : Attempt::Untestable;
}

bool WriterLock::untouchedPastBound(const std::string& path)
{
    struct stat st;
    struct timespec now;
    // A failed reading counts as recent, so it never speaks for a removal.
    if (::lstat(path.c_str(), &st) != 0 || ::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return false;
    const std::int64_t age = static_cast<std::int64_t>(now.tv_sec) - static_cast<std::int64_t>(st.st_mtim.tv_sec);
    // An age of 86399 seconds is still too young, 86400 is enough.
    return age >= kUntestableAgeSeconds;
}

} // namespace platform::fs
