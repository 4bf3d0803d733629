/*
 * Checks the file operations of platform::fs against a real temporary folder, reading the outcome
 * back with lstat, a listing or the file's text instead of relying on the returned code alone.
 * Much of it is about permission bits: tests set a folder's bits with chmod, run an operation
 * under a chosen umask, and compare the octal mode that results. The umask belongs to the whole
 * process, so tests that change it hold a guard that puts it back when they end. The other tests
 * cover error codes, links, atomic and in-place writing, copying, reading and path handling.
 */
#include "platform/files/FileSystem.h"

#include "platform/files/FileErrors.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = platform::fs;
using namespace std::string_literals;

namespace {

// The usual umask of a desktop session, restored afterwards.
class UmaskGuard final {
public:
    // umask() sets the new mask and returns the previous one in a single call, which is how the
    // old value reaches mOld.
    explicit UmaskGuard(mode_t mask)
        : mOld(::umask(mask))
    {
    }
    ~UmaskGuard() { ::umask(mOld); }
    // A copy would restore the mask a second time, possibly after another guard had set its own.
    UmaskGuard(const UmaskGuard&) = delete;
    UmaskGuard& operator=(const UmaskGuard&) = delete;

private:
    mode_t mOld;
};

// lstat reports on a link itself, not its target. The mask 07777 keeps the set-user-ID,
// set-group-ID and sticky bits beside the nine access bits, so 02775 and 0775 compare as
// different. If lstat fails the expectation is recorded and the result is 0, as st starts zeroed.
mode_t permissions(const std::string& path)
{
    struct stat st { };
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Gathers name and folder flag into a set, so the order in which the system returns entries does
// not matter. A folder that cannot be listed gives an empty set, just like an empty one; tests
// that must tell them apart call fs::list directly.
std::set<std::pair<std::string, bool>> listing(const std::string& folder)
{
    std::set<std::pair<std::string, bool>> names;
    if (auto entries = fs::list(folder))
        for (const auto& e : *entries)
            names.emplace(e.name, e.isDirectory);
    return names;
}

} // namespace

TEST(FileSystem, WhatIsMadeTakesItsBitsFromItsFolderWhateverTheUmask)
{
    struct Case {
        const char* folderKind;
        mode_t folder;
        mode_t file;
        mode_t subfolder;
        mode_t stickySubfolder;
    };
    // The folder's group write bit decides the file column: 02755 gives 0644, 02775 and 03775 give
    // 0664. A subfolder repeats its folder's bits, except under a sticky folder, where 03775 gives
    // 02770: others are shut out and the sticky bit is not passed on. The last column is the
    // subfolder's mode plus 01000, for instance 02770 to 03770.
    const Case cases[] = {
        {"closed to its group", 02755, 0644, 02755, 03755},
        {"open to its group", 02775, 0664, 02775, 03775},
        {"the folder of user folders", 03775, 0664, 02770, 03770},
    };
    // A mask of 0 would let surplus bits through and 077 would strip the group's, so equal results
    // under all three show that the umask has no say.
    for (mode_t mask : {mode_t {022}, mode_t {0}, mode_t {077}}) {
        UmaskGuard umask(mask);
        for (const Case& c : cases) {
            // to_string prints the mask in decimal, so 022 appears as 18 and 077 as 63 in a
            // failure message.
            SCOPED_TRACE(std::string(c.folderKind) + ", umask " + std::to_string(mask));
            // Each case needs a new folder, since creating a name that exists is refused.
            lumtest::TempDir dir;
            const std::string folder = dir.file("here");
            ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
            // mkdir's mode is cut by the umask, chmod's is not, so the exact bits have to be set
            // in a second step.
            ASSERT_EQ(::chmod(folder.c_str(), c.folder), 0);
            ASSERT_EQ(fs::createFile(folder + "/new.txt"), platform::kNoErr);
            EXPECT_TRUE(fs::isRegularFile(folder + "/new.txt"));
            EXPECT_EQ(fs::fileSize(folder + "/new.txt"), 0u);
            ASSERT_EQ(fs::writeFileAtomically(folder + "/saved", "x"), platform::kNoErr);
            ASSERT_EQ(fs::createFolder(folder + "/Sets"), platform::kNoErr);
            ASSERT_EQ(fs::createStickyFolder(folder + "/Admin"), platform::kNoErr);
            ASSERT_EQ(fs::createUsersFolder(folder + "/Users"), platform::kNoErr);
            // The source lies outside the folder under test, so the copy's expected bits can only
            // be those of the folder it lands in.
            const std::string from = dir.write("from", "payload");
            ASSERT_EQ(fs::copyFileData(from, folder + "/copy"), platform::kNoErr);
            EXPECT_EQ(permissions(folder + "/new.txt"), c.file);
            EXPECT_EQ(permissions(folder + "/saved"), c.file);
            EXPECT_EQ(permissions(folder + "/copy"), c.file);
            EXPECT_TRUE(fs::isDirectory(folder + "/Sets"));
            EXPECT_EQ(permissions(folder + "/Sets"), c.subfolder);
            EXPECT_EQ(permissions(folder + "/Admin"), c.stickySubfolder);
            EXPECT_EQ(permissions(folder + "/Users"), c.stickySubfolder);
        }
    }
}

TEST(FileSystem, CreateFoldersMakesEachLevelAsItsParentGives)
{
    UmaskGuard umask(022);
    lumtest::TempDir dir;
    const std::string top = dir.file("top");
    ASSERT_EQ(::mkdir(top.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(top.c_str(), 02775), 0);
    ASSERT_TRUE(fs::createFolders(top + "/a/b/c"));
    for (const char* level : {"/a", "/a/b", "/a/b/c"})
        EXPECT_EQ(permissions(top + level), 02775u) << level;
    EXPECT_TRUE(fs::createFolders(top + "/a/b/c")) << "an existing folder is fine";

    // Changing the top folder affects only what is made from now on: d takes 02755 from top, and e
    // takes it from d.
    ASSERT_EQ(::chmod(top.c_str(), 02755), 0);
    ASSERT_TRUE(fs::createFolders(top + "/d/e"));
    for (const char* level : {"/d", "/d/e"})
        EXPECT_EQ(permissions(top + level), 02755u) << level;
}

TEST(FileSystem, CreateAnswersClassicCodes)
{
    lumtest::TempDir dir;
    const std::string existing = dir.write("existing", "keep me");
    dir.mkdir("folder");
    // Each path is tried as a file and as a folder, with its own expected code for each. An empty
    // path counts as one whose parent is not found.
    const struct {
        const char* what;
        std::string path;
        std::int32_t fileCode;
        std::int32_t folderCode;
    } cases[] = {
        {"existing file", existing, platform::kDupFNErr, platform::kDupFNErr},
        {"existing folder", dir.file("folder"), platform::kDupFNErr, platform::kDupFNErr},
        {"missing parent", dir.file("missing/x"), platform::kParentNotFoundErr, platform::kParentNotFoundErr},
        {"parent is a file", existing + "/x", platform::kParentNotFoundErr, platform::kParentNotFoundErr},
        {"empty name", "", platform::kParentNotFoundErr, platform::kParentNotFoundErr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fs::createFile(c.path), c.fileCode) << c.what;
        EXPECT_EQ(fs::createFolder(c.path), c.folderCode) << c.what;
    }
    EXPECT_EQ(lumtest::readAll(existing), "keep me") << "a refused create leaves the file alone";
    // A create with a missing parent must fail without making that parent on the way.
    EXPECT_FALSE(fs::exists(dir.file("missing")));
}

TEST(FileSystem, ListsOneLevelWithoutDotEntries)
{
    lumtest::TempDir dir;
    dir.write("a.txt", "1");
    dir.write("sub/inner.txt", "2");
    dir.mkdir("empty");
    EXPECT_EQ(listing(dir.path()),
        (std::set<std::pair<std::string, bool>> {{"a.txt", false}, {"sub", true}, {"empty", true}}));
    EXPECT_EQ(listing(dir.file("empty")).size(), 0u);
    // An empty folder still yields a list, while a missing folder or a plain file yields none.
    EXPECT_TRUE(fs::list(dir.file("empty")));
    EXPECT_FALSE(fs::list(dir.file("missing")));
    EXPECT_FALSE(fs::list(dir.file("a.txt")));
}

TEST(FileSystem, RemoveTreeDoesNotFollowLinksOutOfTheTree)
{
    lumtest::TempDir dir;
    const std::string outsideFile = dir.write("outside/precious.txt", "data");
    dir.write("tree/sub/file.txt", "x");
    // One link points to a folder and sits a level down, the other points to a file at the top of
    // the tree, so both kinds are met during the descent.
    ASSERT_EQ(::symlink(dir.file("outside").c_str(), dir.file("tree/sub/link").c_str()), 0);
    ASSERT_EQ(::symlink(outsideFile.c_str(), dir.file("tree/filelink").c_str()), 0);

    EXPECT_TRUE(fs::removeTree(dir.file("tree")));
    EXPECT_FALSE(fs::exists(dir.file("tree")));
    EXPECT_EQ(lumtest::readAll(outsideFile), "data");

    // A link given as the tree itself goes, its target stays.
    ASSERT_EQ(::symlink(dir.file("outside").c_str(), dir.file("alias").c_str()), 0);
    EXPECT_TRUE(fs::removeTree(dir.file("alias")));
    EXPECT_EQ(lumtest::readAll(outsideFile), "data");

    // Nothing to remove counts as success, so callers need not check for existence first.
    EXPECT_TRUE(fs::removeTree(dir.file("never there")));
}

TEST(FileSystem, RemoveFileTakesFilesAndEmptyFolders)
{
    lumtest::TempDir dir;
    const std::string file = dir.write("f", "x");
    dir.write("full/x", "x");
    EXPECT_TRUE(fs::removeFile(file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::removeFile(dir.mkdir("empty")));
    EXPECT_FALSE(fs::exists(dir.file("empty")));
    // A folder with content is refused; removing one with its content is left to removeTree.
    EXPECT_FALSE(fs::removeFile(dir.file("full")));
    EXPECT_TRUE(fs::removeFile(dir.file("missing")));
}

TEST(FileSystem, WriteAtomicallyLeavesNoTemporaryFile)
{
    UmaskGuard umask(022);
    lumtest::TempDir dir;
    const std::string path = dir.file("record.dat");
    // The s suffix keeps all 13 bytes. As a plain C string the text would end at the zero byte,
    // after "binary", and the test would no longer cover binary data.
    const std::string bytes = "binary\0\xff data"s;
    ASSERT_EQ(fs::writeFileAtomically(path, bytes), platform::kNoErr);
    EXPECT_EQ(fs::readFile(path), bytes);
    EXPECT_EQ(permissions(path), 0644u) << "in a folder closed to its group";

    ASSERT_EQ(fs::writeFileAtomically(path, "second"), platform::kNoErr);
    EXPECT_EQ(fs::readFile(path), "second");
    // A temporary file left beside the record by either write would show here as a second entry.
    EXPECT_EQ(listing(dir.path()), (std::set<std::pair<std::string, bool>> {{"record.dat", false}}));
}

TEST(FileSystem, WriteAtomicallyKeepsTheModeOfAnExistingFile)
{
    lumtest::TempDir dir;
    const std::string path = dir.write("private", "old");
    // 0640 differs from the 0644 and 0664 that new files get, so finding it afterwards proves it
    // came from the replaced file.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(fs::writeFileAtomically(path, "new"), platform::kNoErr);
    EXPECT_EQ(permissions(path), 0640u);
    EXPECT_EQ(lumtest::readAll(path), "new");
}

TEST(FileSystem, SecretsAreClosedToOthersNewOrRewritten)
{
    UmaskGuard umask(0); // even an account that hands out everything
    lumtest::TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 02770), 0); // a user's folder
    const std::string fresh = dir.file(".PSWD");
    ASSERT_EQ(fs::writeFileAtomically(fresh, "secret", fs::modes::Privacy::Private), platform::kNoErr);
    EXPECT_EQ(permissions(fresh), 0660u);
    const std::string administrators = dir.file("admin.PSWD");
    ASSERT_EQ(fs::writeFileAtomically(administrators, "secret", fs::modes::Privacy::OwnerWritten), platform::kNoErr);
    EXPECT_EQ(permissions(administrators), 0600u);

    const std::string old = dir.write("old", "secret");
    // Unlike a plain rewrite, a private one does not keep wider bits: 0666 comes down to 0660, and
    // with OwnerWritten 0640 comes down to 0600.
    ASSERT_EQ(::chmod(old.c_str(), 0666), 0);
    ASSERT_EQ(fs::writeFileAtomically(old, "changed", fs::modes::Privacy::Private), platform::kNoErr);
    EXPECT_EQ(permissions(old), 0660u);
    EXPECT_EQ(lumtest::readAll(old), "changed");
    ASSERT_EQ(::chmod(old.c_str(), 0640), 0);
    ASSERT_EQ(fs::writeFileAtomically(old, "again", fs::modes::Privacy::OwnerWritten), platform::kNoErr);
    EXPECT_EQ(permissions(old), 0600u) << "an older administrator's password file";
    ASSERT_EQ(::chmod(old.c_str(), 0640), 0);
    EXPECT_TRUE(fs::narrowFileMode(old, fs::modes::Privacy::OwnerWritten));
    EXPECT_EQ(permissions(old), 0600u) << "narrowed in place";

    // Without a privacy argument the file gets 0664 even in this 02770 folder. Its read bit for
    // others has no effect there, because they cannot enter the folder.
    const std::string shared = dir.file("prefs");
    ASSERT_EQ(fs::writeFileAtomically(shared, "x"), platform::kNoErr);
    EXPECT_EQ(permissions(shared), 0664u);
}

TEST(FileSystem, CopiesNeverHandOthersWriteAccess)
{
    UmaskGuard umask(0);
    lumtest::TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 02775), 0);
    const std::string from = dir.write("from", "payload");
    ASSERT_EQ(::chmod(from.c_str(), 0666), 0);
    const std::string to = dir.file("to");
    ASSERT_EQ(fs::copyFileData(from, to), platform::kNoErr);
    EXPECT_EQ(permissions(to), 0664u) << "a new copy is made as a new file";
    // The source's 0666 loses the write bit for others, giving 0664. Copying attributes is
    // therefore not an exact copy of the mode.
    ASSERT_TRUE(fs::copyAttributes(from, to));
    EXPECT_EQ(permissions(to), 0664u);

    const std::string existing = dir.write("existing", "old");
    ASSERT_EQ(::chmod(existing.c_str(), 0600), 0);
    ASSERT_EQ(fs::copyFileData(from, existing), platform::kNoErr);
    EXPECT_EQ(permissions(existing), 0600u) << "copying data alone leaves the bits";
}

TEST(FileSystem, UsersFolderHasTheStickyBit)
{
    UmaskGuard umask(022);
    lumtest::TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 02775), 0);
    ASSERT_EQ(fs::createUsersFolder(dir.file("Users")), platform::kNoErr);
    // The parent's 02775 plus the sticky bit 01000 gives 03775.
    EXPECT_EQ(permissions(dir.file("Users")), 03775u);
    EXPECT_EQ(fs::createUsersFolder(dir.file("Users")), platform::kDupFNErr);

    dir.mkdir("Installed");
    ASSERT_EQ(::chmod(dir.file("Installed").c_str(), 02755), 0);
    // This is the way for a folder that already exists, as createUsersFolder refuses one. It works
    // on folders alone: a missing path and a plain file both answer false.
    EXPECT_TRUE(fs::addStickyBit(dir.file("Installed")));
    EXPECT_EQ(permissions(dir.file("Installed")), 03755u) << "its other bits stay";
    EXPECT_FALSE(fs::addStickyBit(dir.file("missing")));
    EXPECT_FALSE(fs::addStickyBit(dir.write("file", "x")));
}

TEST(FileSystem, EverythingMadeInsideTakesTheDataFolderGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder another group needs root";
    lumtest::TempDir dir;
    const gid_t lab = ::getegid() + 4242; // a group the process is not in
    const std::string data = dir.file("Lumivarro");
    ASSERT_EQ(fs::createFolder(data), platform::kNoErr);
    ASSERT_EQ(::chown(data.c_str(), static_cast<uid_t>(-1), lab), 0);
    // The set-group-ID bit makes new entries take the folder's group instead of the process's.
    // Without it the files below would carry the group of the running account.
    ASSERT_EQ(::chmod(data.c_str(), 02775), 0);

    ASSERT_TRUE(fs::createFolders(data + "/Users/Élodie"));
    ASSERT_EQ(fs::createFile(data + "/Users/Élodie/LockFile"), platform::kNoErr);
    ASSERT_EQ(fs::writeFileAtomically(data + "/Users/Élodie/prefs", "x"), platform::kNoErr);
    for (const char* inside : {"/Users", "/Users/Élodie", "/Users/Élodie/LockFile", "/Users/Élodie/prefs"}) {
        struct stat st { };
        ASSERT_EQ(::lstat((data + inside).c_str(), &st), 0) << inside;
        EXPECT_EQ(st.st_gid, lab) << inside;
        // Only folders need the bit, as they are what passes the group to the next level.
        if (S_ISDIR(st.st_mode)) {
            EXPECT_TRUE(st.st_mode & S_ISGID) << inside << " hands the group on";
        }
    }
}

TEST(FileSystem, WriteAtomicallyIntoAMissingFolderFails)
{
    lumtest::TempDir dir;
    EXPECT_NE(fs::writeFileAtomically(dir.file("missing/file"), "x"), platform::kNoErr);
    EXPECT_FALSE(fs::exists(dir.file("missing")));
}

TEST(FileSystem, ReadFileAnswersNothingWhenItCannotRead)
{
    lumtest::TempDir dir;
    EXPECT_FALSE(fs::readFile(dir.file("missing")));
    EXPECT_FALSE(fs::readFile(dir.path())) << "a folder is not a file";
    // An empty file gives an empty string, which is distinct from the missing result of a failed
    // read: an optional without a value does not equal "".
    EXPECT_EQ(fs::readFile(dir.write("empty", "")), "");
    EXPECT_EQ(fs::fileSize(dir.file("missing")), std::nullopt);
}

TEST(FileSystem, ReadFileTakesEveryByteOfLargeFiles)
{
    lumtest::TempDir dir;
    // Sizes around the blocks a file is read in and past several huge pages; each byte tells
    // its place, so a block lost, doubled or cut short shows.
    for (const std::size_t size : {std::size_t {1}, std::size_t {65535}, std::size_t {65536}, std::size_t {65537},
             std::size_t {(5u << 20) + 77}}) {
        std::string bytes(size, '\0');
        // The product i * 7 repeats every 256 bytes, so by itself it would make all 64 KiB blocks
        // alike. Adding i / 65536 shifts each block by one: byte 0 is 0, byte 65536 is 1. The
        // shift would wrap only after 256 blocks, and the largest size here has 80 and 77 bytes
        // more.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7 + i / 65536) & 0xFF);
        const std::string path = dir.write("large" + std::to_string(size), bytes);
        const std::optional<std::string> read = fs::readFile(path);
        ASSERT_TRUE(read.has_value()) << size;
        EXPECT_EQ(read->size(), size);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing megabytes of data.
        EXPECT_TRUE(*read == bytes) << "the bytes of a file of " << size;
    }
}

TEST(FileSystem, ReadFileReadsPastTheSizeTheSystemReports)
{
    // The system reports a size of 0 for its own status files, which hold text all the same.
    const std::optional<std::string> status = fs::readFile("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Name:"), std::string::npos);
}

TEST(FileSystem, OverwriteKeepsTheFileItself)
{
    lumtest::TempDir dir;
    const std::string path = dir.write("f", "a long original text");
    struct stat before { };
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_EQ(fs::overwriteFile(path, "short"), platform::kNoErr);
    struct stat after { };
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // The same inode means the file was written in place, not replaced by a new one as an atomic
    // write may do. Other hard links and open descriptors thus still refer to it.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(lumtest::readAll(path), "short");
    // Overwriting needs an existing file and does not create one.
    EXPECT_EQ(fs::overwriteFile(dir.file("missing"), "x"), platform::kFnfErr);
}

TEST(FileSystem, CopiesDataAndAttributes)
{
    lumtest::TempDir dir;
    const std::string from = dir.write("from", "payload");
    ASSERT_EQ(::chmod(from.c_str(), 0604), 0);
    // The target starts longer than the source, so a copy that failed to shorten it would leave a
    // tail behind the payload.
    const std::string to = dir.write("to", "something much longer than the payload");
    ASSERT_EQ(fs::copyFileData(from, to), platform::kNoErr);
    EXPECT_EQ(lumtest::readAll(to), "payload");
    // A separate step is needed, since copying data into an existing file leaves its bits alone.
    // 0604 arrives whole, as it gives others no write access.
    ASSERT_TRUE(fs::copyAttributes(from, to));
    EXPECT_EQ(permissions(to), 0604u);
    EXPECT_EQ(fs::copyFileData(dir.file("missing"), to), platform::kFnfErr);

    EXPECT_EQ(fs::rename(to, dir.file("renamed")), platform::kNoErr);
    EXPECT_EQ(lumtest::readAll(dir.file("renamed")), "payload");
    EXPECT_EQ(fs::rename(to, dir.file("again")), platform::kFnfErr);
}

TEST(FileSystem, CanonicalResolvesLinksAndDots)
{
    lumtest::TempDir dir;
    dir.mkdir("real/inner");
    ASSERT_EQ(::symlink(dir.file("real").c_str(), dir.file("link").c_str()), 0);
    // The temporary folder's own path may run through links, so expected results are built on its
    // resolved form.
    auto base = fs::canonical(dir.path());
    ASSERT_TRUE(base);
    EXPECT_EQ(fs::canonical(dir.file("link/inner/../inner/")), *base + "/real/inner");
    // The part that exists is resolved, link to real, and the rest is appended as written, so a
    // path can be resolved before its file is made.
    EXPECT_EQ(fs::canonical(dir.file("link/not yet/file.txt")), *base + "/real/not yet/file.txt");
}

TEST(FileSystem, SplitsPaths)
{
    // A trailing slash does not count as an empty last component, a bare name has "." as its
    // parent, and the parent of a top-level name stays "/" instead of becoming empty.
    const struct {
        const char* path;
        const char* parent;
        const char* last;
    } cases[] = {
        {"a/b/c", "a/b", "c"},
        {"a/b/c/", "a/b", "c"},
        {"/top", "/", "top"},
        {"name", ".", "name"},
        {"/a/b.plist", "/a", "b.plist"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fs::parentPath(c.path), c.parent) << c.path;
        EXPECT_EQ(fs::lastComponent(c.path), c.last) << c.path;
    }
}
