/*
 * Reads a regular file in pieces of the caller's size, up to the length recorded when it was
 * opened. Reading works only after a successful open, and opening again starts over with the new
 * file.
 */
#include "platform/files/PieceReader.h"

#include "platform/files/FileErrors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

PieceReader::~PieceReader()
{
    if (mFd >= 0)
        ::close(mFd);
}

std::int32_t PieceReader::open(const std::string& path)
{
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
    mSize = mRead = 0;
    // Without O_NONBLOCK, opening a named pipe would wait for a writer before the type check below
    // could refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fileErrorFromErrno(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return kIoErr;
    }
    mFd = fd;
    mSize = static_cast<std::uint64_t>(st.st_size);
    return kNoErr;
}

bool PieceReader::readPiece(std::string& into, std::size_t maxBytes)
{
    if (mFd < 0)
        return false;
    if (atEnd())
        return true;
    // With a size of 10, 8 bytes read and maxBytes 4, this asks for 2.
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes, mSize - mRead));
    const std::size_t start = into.size();
    into.resize(start + want);
    std::size_t got = 0;
    while (got < want) {
        const ssize_t n = ::read(mFd, into.data() + start + got, want - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            into.resize(start + got);
            return false; // an error, or the file shrank
        }
        got += static_cast<std::size_t>(n);
    }
    mRead += got;
    if (!atEnd())
        return true;
    // At the recorded end, one more read tells a complete file (0 bytes) from one that has grown.
    char extra;
    ssize_t more;
    do {
        more = ::read(mFd, &extra, 1);
    } while (more < 0 && errno == EINTR);
    return more == 0; // a byte more: the file grew while it was read
}

} // namespace platform::fs
