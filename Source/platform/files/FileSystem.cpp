/*
 * Wraps the POSIX file calls behind plain results: a bool, an optional, a status or a FileError
 * code. New files and folders made through createNode() take their permission bits from the parent
 * folder by way of the modes functions. Whole-file reads go through readRest() and
 * appendFromFile(), which retry interrupted reads and turn lack of memory into a failure. Stale
 * temporaries are recognised by the name form that temporaryName() writes and
 * isTemporaryFileName() checks, so those two must change together.
 */
#include "platform/files/FileSystem.h"

#include "platform/files/CreationModes.h"
#include "platform/files/FileErrors.h"
#include "platform/files/TemporaryFile.h"
#include "platform/files/TemporaryFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <new>
#include <random>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

namespace platform::fs {
namespace {

// write() may take fewer bytes than it was given, so the loop moves on by what was taken. On
// failure errno is left as write() set it, and the callers turn it into their result.
bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The bytes of the machine's memory: a file larger than that can never be read whole.
std::size_t memoryBytes()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return static_cast<std::size_t>(-1);
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
}

// Appends what an open file holds from where it stands, up to `limit` bytes or its end; false
// on a read error. Read through a block the cache holds, so that the string's memory is
// written once (a string sized up front is zero-filled first).
bool appendFromFile(int fd, std::string& data, std::size_t limit)
{
    char block[65536];
    std::size_t got = 0;
    while (got < limit) {
        // Never asks for more than is left: a limit of 70000 is read as 65536 and then 4464 bytes,
        // and what lies beyond stays in the file for the next read.
        const ssize_t n = ::read(fd, block, std::min(sizeof block, limit - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // The end of the file is no error here; readRest() compares the size afterwards.
        if (n == 0)
            break;
        try {
            data.append(block, static_cast<std::size_t>(n));
        } catch (const std::bad_alloc&) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads the next `expected` bytes of an open file into data, allocated once; false on a read
// error or when the file ends before them.
bool readRest(int fd, std::string& data, std::size_t expected)
{
    // Refused before asking for the memory: an allocation that large may be granted on paper
    // and only fail once the bytes arrive.
    if (expected > memoryBytes())
        return false;
    data.clear();
    try {
        reserveForFileBytes(data, expected);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!appendFromFile(fd, data, expected))
        return false;
    return data.size() == expected; // a short read is a failure, never a partial success
}

// The bits of a folder, which decide those of what is made in it; none when it cannot be
// examined, so that what is made there stays its owner's.
mode_t folderMode(const std::string& folder)
{
    struct stat st;
    // 0 can stand for "no folder" because the mode of a real one always carries the directory type
    // bit, even when its permissions are 000.
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? st.st_mode : 0;
}

enum class Node { File, Folder, StickyFolder };

std::int32_t createNode(const std::string& rawPath, Node node)
{
    if (node == Node::File && !rawPath.empty() && rawPath.back() == '/')
        return kParentNotFoundErr; // a file path must end in a name
    const std::string path = stripTrailingSlashes(rawPath);
    const std::string name = lastComponent(path);
    // The root has an empty last component, and "." and ".." name folders that already exist, so
    // none of them can be created.
    if (name.empty() || name == "." || name == "..")
        return kParentNotFoundErr;
    const mode_t parent = folderMode(parentPath(path));
    if (parent == 0)
        return kParentNotFoundErr;
    // Made closed, then opened to the rule: nobody outside gets in between. Under a default
    // access list the opening sets the list's mask, owner and other entries and leaves the
    // accounts it names as it handed them on.
    if (node != Node::File) {
        // A name already taken, by a file as well as a folder, comes back as kDupFNErr, which
        // createFolders() relies on.
        if (::mkdir(path.c_str(), 0700) != 0)
            return fileErrorFromErrno(errno);
        ::chmod(path.c_str(), modes::newFolderMode(parent, node == Node::StickyFolder));
        return kNoErr;
    }
    // O_EXCL keeps an existing file from being opened and given new bits, and it refuses a
    // symbolic link as well. The fchmod that follows is not subject to the umask, unlike the mode
    // given here.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return fileErrorFromErrno(errno);
    ::fchmod(fd, modes::newFileMode(parent, modes::Privacy::Shared));
    ::close(fd);
    return kNoErr;
}

} // namespace

std::string stripTrailingSlashes(const std::string& path)
{
    std::string p = path;
    // Stops at one character, so "a//" becomes "a" but "///" stays the root "/".
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

// Flushes the folder's own entries, which a rename inside it changes, so that they survive a power
// loss. This is best effort: a failure is not reported.
void syncFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Follows links, so a link whose target is gone does not exist here, while existsNoFollow() finds
// it.
bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool existsNoFollow(const std::string& path)
{
    struct stat st;
    // A trailing slash would make lstat look through the link, so it is taken off first; the other
    // lstat tests that accept folder paths do the same.
    return ::lstat(stripTrailingSlashes(path).c_str(), &st) == 0;
}

bool nameTooLong(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) != 0 && errno == ENAMETOOLONG;
}

bool isDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRegularFile(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isSymbolicLink(const std::string& path)
{
    struct stat st;
    return ::lstat(stripTrailingSlashes(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Unlike isDirectory(), a link to a folder does not count.
bool isRealDirectory(const std::string& path)
{
    struct stat st;
    return ::lstat(stripTrailingSlashes(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::int32_t createFile(const std::string& path)
{
    return createNode(path, Node::File);
}

std::int32_t createFolder(const std::string& path)
{
    return createNode(path, Node::Folder);
}

std::int32_t createUsersFolder(const std::string& path)
{
    return createNode(path, Node::StickyFolder);
}

std::int32_t createStickyFolder(const std::string& path)
{
    return createNode(path, Node::StickyFolder);
}

bool addStickyBit(const std::string& folder)
{
    struct stat st;
    if (::lstat(stripTrailingSlashes(folder).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // Returns before chmod, which only the owner or a privileged account may call: for everybody
    // else a folder that has the bit already is still a success.
    if (st.st_mode & S_ISVTX)
        return true;
    return ::chmod(folder.c_str(), modes::withSticky(st.st_mode)) == 0;
}

bool narrowFileMode(const std::string& path, modes::Privacy privacy)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const mode_t narrowed = modes::rewrittenMode(st.st_mode, privacy);
    // st_mode also holds the file type, so only the twelve permission bits are compared. With
    // nothing to take away chmod is not called, and a file owned by another account still gives
    // true.
    if (narrowed == (st.st_mode & 07777))
        return true;
    return ::chmod(path.c_str(), narrowed) == 0;
}

bool createFolders(const std::string& rawPath)
{
    const std::string path = stripTrailingSlashes(rawPath);
    if (path.empty())
        return false;
    if (isDirectory(path))
        return true;
    const std::string parent = parentPath(path);
    // Makes the missing parents first: for "/a/b/c" with only "/a" present, the inner call makes
    // "/a/b" before "c" is made here. The recursion ends at "/" or ".", which are their own
    // parents.
    if (parent != path && !parent.empty() && !isDirectory(parent) && !createFolders(parent))
        return false;
    std::int32_t rc = createFolder(path);
    // Another process may make the folder between the check and the call, so a taken name is
    // accepted, provided that a folder is what stands there.
    return (rc == kNoErr || rc == kDupFNErr) && isDirectory(path);
}

// An empty folder gives an empty vector, one that cannot be opened gives nothing. The entries come
// in the order the file system returns them, unsorted.
std::optional<std::vector<Entry>> list(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return std::nullopt;
    std::vector<Entry> entries;
    const std::string base = stripTrailingSlashes(folder);
    while (dirent* d = ::readdir(dir)) {
        std::string name = d->d_name;
        if (name == "." || name == "..")
            continue;
        bool isDir;
        // The type in the entry saves a stat for each name. Some file systems leave it unknown,
        // and a link counts as what it points to, so those two cases ask isDirectory().
        if (d->d_type == DT_DIR)
            isDir = true;
        else if (d->d_type == DT_UNKNOWN || d->d_type == DT_LNK)
            isDir = isDirectory(base + "/" + name);
        else
            isDir = false;
        entries.push_back(Entry {std::move(name), isDir});
    }
    ::closedir(dir);
    return entries;
}

bool removeFile(const std::string& path)
{
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return true;
    // unlink refuses a folder with EISDIR on Linux and EPERM by POSIX. rmdir then removes it only
    // if it is empty, and fails on a plain file that got EPERM for another reason.
    if (errno == EISDIR || errno == EPERM)
        return ::rmdir(path.c_str()) == 0;
    return false;
}

// A link inside the tree is removed, not followed, and a path that does not exist is no error.
bool removeTree(const std::string& path)
{
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(path), ec);
    return !ec;
}

void reserveForFileBytes(std::string& data, std::size_t bytes)
{
    data.reserve(bytes);
#ifdef MADV_HUGEPAGE
    // Only a hint; memory that keeps small pages holds the same.
    constexpr std::uintptr_t kHugePage = std::uintptr_t {2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(data.data());
    // The start is rounded up and the end down, so that only whole 2 MiB pages inside the buffer
    // are named. A buffer from 3 to 9 MiB gives 4 to 8 MiB; one too small to hold a whole page
    // gives last <= first and no call.
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + data.capacity()) & ~(kHugePage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

std::optional<std::string> readFile(const std::string& path)
{
    // Non-blocking, so that a named pipe in place of a file is refused, not waited on.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    // Examined through the descriptor, so the type and size belong to the file being read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // Filled in two steps: the size fstat reported, then whatever follows up to the end. The
    // second step also reads files that report size 0 but have content, as those under /proc do.
    std::string data;
    // A file that grew while we read it: take the rest too.
    const bool ok = readRest(fd, data, static_cast<std::size_t>(st.st_size))
        && appendFromFile(fd, data, std::numeric_limits<std::size_t>::max());
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return data;
}

StoredBytes readStoredFile(const std::string& path, std::uint64_t maxBytes)
{
    StoredBytes result;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        struct stat st;
        // Missing needs both calls to find nothing. Otherwise lstat tells something that is no
        // regular file, such as a socket, which open refuses, from a regular file this account
        // cannot read.
        if (errno == ENOENT && ::lstat(path.c_str(), &st) != 0)
            result.status = ReadStatus::Missing;
        else if (errno == ELOOP || (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)))
            result.status = ReadStatus::NotRegular; // O_NOFOLLOW met a link
        else
            result.status = ReadStatus::Unreadable;
        return result;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        result.status = ReadStatus::Unreadable;
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        result.status = ReadStatus::NotRegular;
        return result;
    }
    // Checked before reading, so a file over the limit costs no memory.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        result.status = ReadStatus::TooLarge;
        return result;
    }
    const bool ok = readRest(fd, result.bytes, static_cast<std::size_t>(st.st_size));
    // One more byte tells whether the file grew past its limit while we read it.
    char extra;
    ssize_t more;
    do {
        // Growth is measured from the size fstat saw, not from maxBytes: a file of 100 bytes that
        // gains one during the read ends as Unreadable even when the limit is 200. After a failed
        // read nothing more is asked for.
        more = ok ? ::read(fd, &extra, 1) : 0;
    } while (more < 0 && errno == EINTR);
    ::close(fd);
    if (!ok) {
        result.bytes.clear();
        result.status = ReadStatus::Unreadable;
    } else if (more > 0) {
        result.bytes.clear();
        result.status = ReadStatus::Unreadable; // changing under us: try again another time
    } else {
        result.status = ReadStatus::Read;
    }
    return result;
}

std::int32_t writeFileAtomically(const std::string& path, std::string_view bytes, modes::Privacy privacy)
{
    const std::string folder = parentPath(path);
    if (!isDirectory(folder))
        return kDirNotFoundErr;
    // The folder's rule applies to a new file; a regular file already at the path passes its own
    // bits on through rewrittenMode() instead, so that replacing it does not widen them.
    mode_t mode = modes::newFileMode(folderMode(folder), privacy);
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        mode = modes::rewrittenMode(st.st_mode, privacy); // a link's target's bits are not ours to copy

    TemporaryFile file(path);
    if (file.write(bytes) != kNoErr)
        return file.error(); // the temporary goes with the object
    return file.commit(mode);
}

bool isTemporaryFileName(const std::string& name)
{
    // "." + the file's name + "." + 16 hexadecimal digits + ".tmp"
    constexpr std::size_t kTail = 1 + 16 + 4;
    // The shortest name has 23 characters: the dot, one character of the file's name and the tail
    // of 21.
    if (name.size() < 2 + kTail || name.front() != '.')
        return false;
    const std::size_t tail = name.size() - kTail;
    if (name[tail] != '.' || name.compare(name.size() - 4, 4, ".tmp") != 0)
        return false;
    for (std::size_t i = tail + 1; i < tail + 17; ++i) {
        const char ch = name[i];
        // Lower case only, as temporaryName() writes the digits.
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')))
            return false;
    }
    return true;
}

namespace {

// "." + stem + "." + 16 hexadecimal digits + ".tmp", with a stem of its own when one is given.
bool hasTemporaryForm(const std::string& name, const std::string* stem)
{
    if (!isTemporaryFileName(name))
        return false;
    // The exact length keeps a stem from matching as a mere prefix: "lab" must not claim the
    // temporaries of "lab2". The 21 is the tail that isTemporaryFileName() has just checked.
    return !stem || (name.size() == 1 + stem->size() + 21 && name.compare(1, stem->size(), *stem) == 0);
}

} // namespace

std::string temporaryName(const std::string& name)
{
    // One generator per thread, so that no lock is needed.
    static thread_local std::mt19937_64 rng {std::random_device {}()};
    char suffix[32];
    // The padding to 16 digits is part of the form: without it a small number would give a name
    // that the cleaning functions do not recognise. The name is not checked against the disk, so
    // whoever creates it should use O_EXCL, as probeFolderForWriting() does.
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(rng()));
    return "." + name + suffix;
}

bool isTemporaryFolderName(const std::string& name, const std::string& stem)
{
    return hasTemporaryForm(name, &stem);
}

int removeStaleTemporaryFolders(const std::string& folder, const std::string& stem)
{
    // The whole list is read before anything is removed, so the removals cannot disturb the
    // reading of the folder.
    auto entries = list(folder);
    if (!entries)
        return 0;
    int removed = 0;
    for (const Entry& entry : *entries) {
        const std::string path = stripTrailingSlashes(folder) + "/" + entry.name;
        // The name is tested first, so that removeIfAbandoned() is not called on a folder of
        // another form or stem.
        if (isTemporaryFolderName(entry.name, stem) && TemporaryFolder::removeIfAbandoned(path))
            ++removed;
    }
    return removed;
}

bool holdsBytes(const std::string& path, std::string_view bytes)
{
    // With the wanted length as the limit, a longer file is turned down by its size without being
    // read. A link gives false as well, whatever its target holds.
    const StoredBytes stored = readStoredFile(path, bytes.size());
    return stored.status == ReadStatus::Read && stored.bytes == bytes;
}

Exchange exchange(const std::string& a, const std::string& b)
{
#if defined(SYS_renameat2)
    constexpr unsigned kRenameExchange = 2; // RENAME_EXCHANGE
    if (::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), kRenameExchange) == 0) {
        syncFolder(parentPath(a));
        return Exchange::Swapped;
    }
    // Unsupported means that the kernel lacks the call or the file system the swap, so the caller
    // can choose another way; Failed means that this swap went wrong.
    return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ? Exchange::Unsupported : Exchange::Failed;
#else
    (void)a;
    (void)b;
    return Exchange::Unsupported;
#endif
}

int removeStaleTemporaryFiles(const std::string& folder)
{
    auto entries = list(folder);
    if (!entries)
        return 0;
    int removed = 0;
    for (const Entry& entry : *entries) {
        // Takes temporaries of any file name, where the folder version asks for one stem.
        if (isTemporaryFileName(entry.name)
            && TemporaryFile::removeIfAbandoned(stripTrailingSlashes(folder) + "/" + entry.name))
            ++removed;
    }
    return removed;
}

std::int32_t overwriteFile(const std::string& path, std::string_view bytes)
{
    // Writes in place, so the file keeps its owner, its bits and its other hard links, but its old
    // content is gone as soon as this succeeds. Without O_CREAT a missing file gives kFnfErr.
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fileErrorFromErrno(errno);
    bool ok = writeAll(fd, bytes);
    // Saved before close(), which may set errno itself.
    int err = errno;
    if (::close(fd) != 0)
        ok = false;
    return ok ? kNoErr : (err ? fileErrorFromErrno(err) : kIoErr);
}

std::int32_t copyFileData(const std::string& from, const std::string& to)
{
    // The source is read whole before the target is opened: a failed read leaves the target as it
    // was, and copying a file onto itself does not empty it first.
    auto data = readFile(from);
    if (!data)
        return exists(from) ? kIoErr : kFnfErr;
    int fd = ::open(to.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // Only a new target gets the folder's bits, and it stays closed until fchmod sets them; an
        // existing one keeps its own. O_EXCL makes this fail if something took the name since the
        // first open.
        fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::fchmod(fd, modes::newFileMode(folderMode(parentPath(to)), modes::Privacy::Shared));
    }
    if (fd < 0)
        return fileErrorFromErrno(errno);
    bool ok = writeAll(fd, *data);
    int err = errno;
    if (::close(fd) != 0)
        ok = false;
    return ok ? kNoErr : (err ? fileErrorFromErrno(err) : kIoErr);
}

bool copyAttributes(const std::string& from, const std::string& to)
{
    struct stat st;
    if (::stat(from.c_str(), &st) != 0)
        return false;
    // chmod follows links, so a link here would have its target's bits changed.
    if (isSymbolicLink(to))
        return false;
    bool ok = ::chmod(to.c_str(), modes::copiedMode(st.st_mode)) == 0;
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    // The call stands before "&& ok", so the times are set even when chmod failed, and the result
    // is true only if both worked.
    ok = ::utimensat(AT_FDCWD, to.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 && ok;
    return ok;
}

std::int32_t rename(const std::string& from, const std::string& to)
{
    // The leading "::" matters: without it the call would find this very function and recurse. An
    // existing file at `to` is replaced; a move to another volume fails as kIoErr.
    return ::rename(from.c_str(), to.c_str()) == 0 ? kNoErr : fileErrorFromErrno(errno);
}

std::optional<std::string> canonical(const std::string& path)
{
    std::error_code ec;
    // Resolves links in the part of the path that exists and tidies the rest as text, so a path
    // yet to be created has a result too.
    auto p = std::filesystem::weakly_canonical(std::filesystem::path(path), ec);
    if (ec)
        return std::nullopt;
    std::string s = p.lexically_normal().string();
    if (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

std::optional<std::uint64_t> fileSize(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

// Works on the text alone and never returns an empty string: "a/b/" gives "a", "/x" and "/" give
// "/", and "x" gives ".".
std::string parentPath(const std::string& rawPath)
{
    const std::string path = stripTrailingSlashes(rawPath);
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// "a/b/" gives "b"; the root gives an empty string, which createNode() refuses as a name.
std::string lastComponent(const std::string& rawPath)
{
    const std::string path = stripTrailingSlashes(rawPath);
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace platform::fs
