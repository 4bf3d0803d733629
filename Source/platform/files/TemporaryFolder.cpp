#include "platform/files/TemporaryFolder.h"

#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/files/WriterLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::fs {
namespace {

constexpr int kNameAttempts = 16;

std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// True when the folder still stands at its path and the lock file in it: a clean-up may have
// taken the fresh folder in the moment before its maker locked it.
bool stillInPlace(int folderFd, int lockFd, const std::string& path)
{
    struct stat opened;
    struct stat named;
    struct stat lock;
    return ::fstat(folderFd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino && ::fstat(lockFd, &lock) == 0 && lock.st_nlink > 0;
}

// Opens the folder's lock file to try it; the clean-up makes one that is missing, so that a
// maker still about to make its own finds it there and chooses another folder.
int openLockFile(int folderFd, bool createMissing)
{
    const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (createMissing ? O_CREAT : 0);
    int fd = ::openat(folderFd, TemporaryFolder::kLockFileName, flags, 0600);
    if (fd < 0 && errno == EACCES) // another account's: readable is enough to try it on a local volume
        fd = ::openat(folderFd, TemporaryFolder::kLockFileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    return fd;
}

} // namespace

std::optional<TemporaryFolder> TemporaryFolder::create(const std::string& parent, const std::string& stem)
{
    if (!isRealDirectory(parent))
        return std::nullopt;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string path = withoutTrailingSlashes(parent) + "/" + temporaryName(stem);
        const std::int32_t rc = createFolder(path);
        if (rc == kDupFNErr)
            continue;
        if (rc != kNoErr)
            return std::nullopt;
        const int folderFd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folderFd < 0) {
            removeTree(path);
            return std::nullopt;
        }
        const int lockFd = ::openat(folderFd, kLockFileName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const int err = errno;
        if (lockFd < 0) {
            ::close(folderFd);
            if (err == EEXIST || err == ENOENT)
                continue; // a clean-up is taking the folder: it goes, and we make another
            removeTree(path);
            return std::nullopt;
        }
        // Where the volume cannot lock, the folder is ours all the same; the clean-up then goes
        // by its age.
        const bool taken
            = WriterLock::tryExclusive(lockFd) != WriterLock::Attempt::Held && stillInPlace(folderFd, lockFd, path);
        ::close(folderFd);
        if (!taken) {
            ::close(lockFd);
            continue;
        }
        return TemporaryFolder(path, lockFd);
    }
    return std::nullopt;
}

TemporaryFolder::TemporaryFolder(std::string path, int lockFd)
    : mPath(std::move(path))
    , mLockFd(lockFd)
{
}

TemporaryFolder::~TemporaryFolder()
{
    release();
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept
    : mPath(std::exchange(other.mPath, std::string()))
    , mLockFd(std::exchange(other.mLockFd, -1))
{
}

TemporaryFolder& TemporaryFolder::operator=(TemporaryFolder&& other) noexcept
{
    if (this != &other) {
        release();
        mPath = std::exchange(other.mPath, std::string());
        mLockFd = std::exchange(other.mLockFd, -1);
    }
    return *this;
}

void TemporaryFolder::release()
{
    if (!mPath.empty())
        removeTree(mPath); // still locked, so that no clean-up works on it at the same time
    mPath.clear();
    if (mLockFd >= 0)
        ::close(std::exchange(mLockFd, -1));
}

bool TemporaryFolder::removeIfAbandoned(const std::string& path)
{
    if (!isRealDirectory(path))
        return false;
    const bool old = WriterLock::untouchedPastBound(path); // before a lock file we make touches it
    const int folderFd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int lockFd = folderFd >= 0 ? openLockFile(folderFd, true) : -1;
    if (folderFd >= 0)
        ::close(folderFd);
    const WriterLock::Attempt attempt
        = lockFd >= 0 ? WriterLock::tryExclusive(lockFd) : WriterLock::Attempt::Untestable;
    // Removed while we hold the lock; what another account keeps to itself stays, silently.
    const bool removed = (attempt == WriterLock::Attempt::Taken || (attempt == WriterLock::Attempt::Untestable && old))
        && removeTree(path);
    if (lockFd >= 0)
        ::close(lockFd);
    return removed;
}

} // namespace platform::fs
