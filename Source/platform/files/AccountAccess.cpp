/*
 * Answers questions about access by trying the operation and sorting the errno it leaves, so that
 * permission bits, access lists and mount options are all judged by the kernel. The probes close
 * what they open and report through Reach or WriteProbe, while the account lookups return nothing
 * when there is no answer.
 */
#include "platform/files/AccountAccess.h"

#include "platform/files/FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::fs {

namespace {

WriteProbe probeFromErrno(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return WriteProbe::Missing;
    case EACCES:
    case EPERM:
        return WriteProbe::Refused;
    case EROFS:
        return WriteProbe::ReadOnlyVolume;
    default:
        return WriteProbe::Failed;
    }
}

} // namespace

std::uint32_t runningAccount()
{
    return static_cast<std::uint32_t>(::geteuid());
}

std::optional<std::uint32_t> accountWithLoginName(const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    passwd entry {};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // An unknown name is no error to getpwnam_r: it returns 0 and leaves `found` null, so both are
    // checked.
    if (::getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return found->pw_uid;
}

std::optional<std::uint32_t> ownerOf(const std::string& path)
{
    struct stat st { };
    // With a trailing slash lstat would follow a link and report its target's owner.
    if (::lstat(stripTrailingSlashes(path).c_str(), &st) != 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(st.st_uid);
}

Reach readReach(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return Reach::Reachable;
    }
    switch (errno) {
    case ENOENT:
    case ENOTDIR:
        return Reach::Missing;
    case EACCES:
    case EPERM:
        return Reach::Refused;
    case ELOOP: // a link stands there: whatever it is, it is reached
        return Reach::Reachable;
    default:
        return Reach::Failed;
    }
}

WriteProbe probeFolderForWriting(const std::string& folder)
{
    // An empty folder stays empty and ends as Missing; adding the slash would probe the root
    // instead.
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    // An unnamed file leaves nothing behind, even when the program is killed right here.
    const int unnamed = ::open(base.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed >= 0) {
        ::close(unnamed);
        return WriteProbe::Writable;
    }
    const int err = errno;
    // These three mean that unnamed files are not supported here, so a named one is tried. Any
    // other error is already the answer about the folder.
    if (err != EOPNOTSUPP && err != EISDIR && err != EINVAL)
        return probeFromErrno(err);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string path = base + temporaryName("writeprobe");
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(path.c_str());
            return WriteProbe::Writable;
        }
        // Only a name already taken is worth another try, as temporaryName() draws new digits each
        // time; after eight such clashes the result is Failed.
        if (errno != EEXIST)
            return probeFromErrno(errno);
    }
    return WriteProbe::Failed;
}

} // namespace platform::fs
