#include "platform/files/TemporaryFile.h"

#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/files/WriterLock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::fs {
namespace {

constexpr int kNameAttempts = 16;

// True when the path still names the open file: a clean-up may have taken a fresh name in the
// moment before its writer locked it.
bool stillNamed(int fd, const std::string& path)
{
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

} // namespace

TemporaryFile::TemporaryFile(const std::string& target, Creation creation)
    : mTarget(target)
    , mFolder(parentPath(target))
{
    if (creation == Creation::UnnamedFirst)
        createUnnamed();
    else
        createNamed();
}

TemporaryFile::~TemporaryFile()
{
    discard();
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : mTarget(std::move(other.mTarget))
    , mFolder(std::move(other.mFolder))
    , mPath(std::exchange(other.mPath, std::string()))
    , mFd(std::exchange(other.mFd, -1))
    , mError(other.mError)
{
}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept
{
    if (this != &other) {
        discard();
        mTarget = std::move(other.mTarget);
        mFolder = std::move(other.mFolder);
        mPath = std::exchange(other.mPath, std::string());
        mFd = std::exchange(other.mFd, -1);
        mError = other.mError;
    }
    return *this;
}

void TemporaryFile::createUnnamed()
{
    const int fd = ::open(mFolder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Refused by the volume (a network one, an older file system): a name from the start.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            createNamed();
        else
            mError = fileErrorFromErrno(errno);
        return;
    }
    // Nobody else can reach the file yet; where the volume cannot lock, the clean-up falls
    // back to the file's age.
    (void)WriterLock::tryExclusive(fd);
    mFd = fd;
}

void TemporaryFile::createNamed()
{
    const std::string name = lastComponent(mTarget);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string path = mFolder + "/" + temporaryName(name);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            mError = fileErrorFromErrno(errno);
            return;
        }
        // Between the open and the lock a clean-up may take the name: then it removes the file,
        // and we take another name rather than write into one that is gone.
        if (WriterLock::tryExclusive(fd) == WriterLock::Attempt::Held || !stillNamed(fd, path)) {
            ::close(fd);
            continue;
        }
        mFd = fd;
        mPath = path;
        return;
    }
    mError = kIoErr;
}

std::int32_t TemporaryFile::write(std::string_view bytes)
{
    if (mError != kNoErr)
        return mError;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(mFd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            mError = fileErrorFromErrno(errno);
            return mError;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(mFd) != 0)
        mError = fileErrorFromErrno(errno);
    return mError;
}

std::int32_t TemporaryFile::giveName()
{
    if (mError != kNoErr || !mPath.empty())
        return mError;
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", mFd);
    const std::string name = lastComponent(mTarget);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string path = mFolder + "/" + temporaryName(name);
        int rc = ::linkat(AT_FDCWD, self, AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
        if (rc != 0 && errno == ENOENT) // no /proc: the direct way, open to administrators only
            rc = ::linkat(mFd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH);
        if (rc == 0) {
            mPath = path;
            return kNoErr;
        }
        if (errno != EEXIST) {
            mError = fileErrorFromErrno(errno);
            return mError;
        }
    }
    mError = kIoErr;
    return mError;
}

std::int32_t TemporaryFile::commit(mode_t mode)
{
    if (mError != kNoErr)
        return mError;
    ::fchmod(mFd, mode);
    if (giveName() != kNoErr) {
        discard();
        return mError;
    }
    if (::rename(mPath.c_str(), mTarget.c_str()) != 0) {
        mError = fileErrorFromErrno(errno);
        discard();
        return mError;
    }
    mPath.clear(); // the name is the target's now: nothing of ours to remove
    syncFolder(mFolder);
    // Closed only now: until the rename the temporary name stood locked.
    ::close(std::exchange(mFd, -1));
    return kNoErr;
}

void TemporaryFile::discard()
{
    if (!mPath.empty())
        ::unlink(mPath.c_str()); // while still locked, so that no clean-up races us for it
    mPath.clear();
    if (mFd >= 0)
        ::close(std::exchange(mFd, -1));
}

bool TemporaryFile::removeIfAbandoned(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const bool old = WriterLock::untouchedPastBound(path);
    // Open for writing where we may: a network volume locks only files open for writing.
    int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const WriterLock::Attempt attempt = fd >= 0 ? WriterLock::tryExclusive(fd) : WriterLock::Attempt::Untestable;
    // Held by us, the file is nobody's: the name goes (the file may be gone already).
    // Another account's file in its own sticky folder refuses the removal: that is fine.
    const bool removed = (attempt == WriterLock::Attempt::Taken || (attempt == WriterLock::Attempt::Untestable && old))
        && ::unlink(path.c_str()) == 0;
    if (fd >= 0)
        ::close(fd);
    return removed;
}

} // namespace platform::fs
