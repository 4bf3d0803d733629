// What the file layer does with what others may leave in the world-writable data folder:
// planted links, named pipes, huge sparse files and the leftovers of a crash.
#include "platform/files/FileSystem.h"

#include "platform/files/FileErrors.h"
#include "platform/files/OtherCopy.h"
#include "platform/files/TemporaryFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = platform::fs;
using lumtest::readAll;
using lumtest::TempDir;

namespace {

// Makes a named pipe with nobody at its other end. An ordinary blocking open of it for reading
// waits until a writer comes, so code that opens it carelessly would hang the test.
std::string makeFifo(const TempDir& dir, const std::string& name)
{
    const std::string path = dir.file(name);
    EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
    return path;
}

// Makes a file of the given length without writing its content: ftruncate only sets the size, so
// on a file system with sparse files even 64 GiB takes next to no space.
std::string makeSparse(const TempDir& dir, const std::string& name, off_t size)
{
    const std::string path = dir.file(name);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    return path;
}

// Makes a symbolic link and returns the link's path. The target need not exist, which is how the
// tests get their dangling links.
std::string makeLink(const std::string& target, const std::string& link)
{
    EXPECT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    return link;
}

} // namespace

TEST(FileSystemHostile, StoredReadsSayWhatStandsThere)
{
    // One folder plays the data folder, the other a place that links planted in the first lead to.
    TempDir dir;
    TempDir outside;
    const std::string secret = outside.write("secret", "outside bytes");
    const std::string fifo = makeFifo(dir, "fifo");
    const std::string link = makeLink(secret, dir.file("link"));
    const std::string dangling = makeLink(dir.file("nowhere"), dir.file("dangling"));
    const std::string folder = dir.mkdir("folder");
    // 64 GiB against the 16 MiB limit used below. The off_t keeps the shift from being done in
    // int, where it would overflow.
    const std::string huge = makeSparse(dir, "huge", off_t {64} << 30);
    const std::string plain = dir.write("plain", "12345");

    struct Case {
        std::string path;
        fs::ReadStatus status;
    };
    const Case cases[] = {
        {plain, fs::ReadStatus::Read},
        {dir.file("missing"), fs::ReadStatus::Missing},
        {fifo, fs::ReadStatus::NotRegular},
        {link, fs::ReadStatus::NotRegular},
        {dangling, fs::ReadStatus::NotRegular},
        {folder, fs::ReadStatus::NotRegular},
        {huge, fs::ReadStatus::TooLarge},
    };
    // Links count as not regular whether or not their target exists, so a reader can tell a
    // planted link from a missing file.
    for (const Case& c : cases) {
        const fs::StoredBytes got = fs::readStoredFile(c.path, 16 * 1024 * 1024);
        EXPECT_EQ(got.status, c.status) << c.path;
        if (c.status != fs::ReadStatus::Read) {
            EXPECT_TRUE(got.bytes.empty()) << c.path;
        }
    }
    // The limit itself is still allowed: five bytes pass a limit of 5 and are too large for a
    // limit of 4.
    EXPECT_EQ(fs::readStoredFile(plain, 5).bytes, "12345");
    EXPECT_EQ(fs::readStoredFile(plain, 4).status, fs::ReadStatus::TooLarge);
}

TEST(FileSystemHostile, PlainReadsNeverWaitOnAPipeNorDieOnAHugeFile)
{
    TempDir dir;
    // No limit is given here, so the call itself has to cope with a pipe that has no writer and
    // with a size of 8 TiB.
    EXPECT_FALSE(fs::readFile(makeFifo(dir, "fifo")).has_value());
    // Larger than any memory this machine has: refused, no allocation failure escapes.
    EXPECT_FALSE(fs::readFile(makeSparse(dir, "huge", off_t {1} << 43)).has_value());
}

TEST(FileSystemHostile, SavingOverAPlantedLinkReplacesTheLinkOnly)
{
    TempDir dir;
    TempDir outside;
    const std::string secret = outside.write("secret", "outside bytes");
    ::chmod(secret.c_str(), 0600);
    const std::string link = makeLink(secret, dir.file("options"));

    // Writing through the link would change the secret; instead a regular file takes the link's
    // place and the target keeps its bytes.
    ASSERT_EQ(fs::writeFileAtomically(link, "ours"), platform::kNoErr);
    EXPECT_EQ(readAll(secret), "outside bytes");
    EXPECT_FALSE(fs::isSymbolicLink(link));
    EXPECT_EQ(readAll(link), "ours");
    struct stat st { };
    // stat follows links, but the check above showed that none is left here, so this is the mode
    // of the new file and not the secret's 0600.
    ASSERT_EQ(::stat(link.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u) << "made as new in its folder: the link target's bits are not taken over";
}

TEST(FileSystemHostile, InPlaceWritersRefuseLinksAndPipes)
{
    TempDir dir;
    TempDir outside;
    const std::string secret = outside.write("secret", "outside bytes");
    const std::string link = makeLink(secret, dir.file("link"));
    const std::string source = dir.write("source", "new bytes");

    // These calls work on the file already standing at the path, so following the link would reach
    // the secret outside. They must report failure and leave its bytes alone.
    EXPECT_NE(fs::overwriteFile(link, "x"), platform::kNoErr);
    EXPECT_NE(fs::copyFileData(source, link), platform::kNoErr);
    EXPECT_FALSE(fs::copyAttributes(source, link));
    EXPECT_EQ(readAll(secret), "outside bytes");
    // A pipe nobody reads is refused at once rather than waited on.
    EXPECT_NE(fs::copyFileData(source, makeFifo(dir, "fifo")), platform::kNoErr);
}

TEST(FileSystemHostile, TellsLinksFromRealFolders)
{
    TempDir dir;
    const std::string real = dir.mkdir("real");
    const std::string link = makeLink(real, dir.file("link"));
    EXPECT_TRUE(fs::isRealDirectory(real));
    // A trailing slash must not change either answer. The system resolves "link/" to the folder
    // behind the link, so the slash has to be dealt with before the path is looked at, or the link
    // would pass for a real folder.
    EXPECT_TRUE(fs::isRealDirectory(real + "/"));
    EXPECT_FALSE(fs::isRealDirectory(link));
    EXPECT_TRUE(fs::isDirectory(link));
    EXPECT_TRUE(fs::isSymbolicLink(link));
    EXPECT_TRUE(fs::isSymbolicLink(link + "/"));
    EXPECT_FALSE(fs::isSymbolicLink(real));
}

TEST(FileSystemHostile, StaleTemporaryFilesOfACrashAreRemovedAndNothingElse)
{
    TempDir dir;
    // Each of these misses the pattern in one way. The names that are removed below have a leading
    // dot, a file name, a dot, sixteen lowercase hex digits and ".tmp".
    const std::string keep[] = {
        dir.write("options", "x"), dir.write(".options.tmp", "x"), // no random part
        dir.write(".options.0123456789ABCDEF.tmp", "x"), // not our digits
        dir.write("options.0123456789abcdef.tmp", "x"), // not hidden
        dir.write(".0123456789abcdef.tmp", "x"), // no file name
    };
    dir.write(".options.0123456789abcdef.tmp", "half a record");
    dir.write(".prefs.fedcba9876543210.tmp", "<plist");
    dir.mkdir(".folder.0123456789abcdef.tmp"); // a folder of that name is not ours
    TempDir outside;
    const std::string target = outside.write("target", "outside bytes");
    // The name fits the pattern but a link stands there, so it must not be counted, nor its target
    // touched.
    makeLink(target, dir.file(".link.0123456789abcdef.tmp"));

    // Two are the half-written options and prefs files; the folder and the link with fitting names
    // do not count.
    EXPECT_EQ(fs::removeStaleTemporaryFiles(dir.path()), 2);
    for (const std::string& path : keep)
        EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_FALSE(fs::exists(dir.file(".options.0123456789abcdef.tmp")));
    EXPECT_FALSE(fs::exists(dir.file(".prefs.fedcba9876543210.tmp")));
    EXPECT_TRUE(fs::isRealDirectory(dir.file(".folder.0123456789abcdef.tmp")));
    EXPECT_EQ(readAll(target), "outside bytes");
}

TEST(FileSystemHostile, ExistsNoFollowSeesWhatStandsAtThePathItself)
{
    TempDir dir;
    const std::string plain = dir.write("plain", "x");
    // The path "nowhere" is never made: the link to it exists, but its target does not, and the
    // checks below tell the two apart.
    const std::string dangling = makeLink(dir.file("nowhere"), dir.file("dangling"));
    const std::string toFile = makeLink(plain, dir.file("toFile"));
    const std::string fifo = makeFifo(dir, "fifo");
    const std::string folder = dir.mkdir("folder");

    for (const std::string& path : {plain, dangling, toFile, fifo, folder, folder + "/"})
        EXPECT_TRUE(fs::existsNoFollow(path)) << path;
    EXPECT_FALSE(fs::existsNoFollow(dir.file("missing")));
    EXPECT_FALSE(fs::existsNoFollow(dir.file("nowhere")));
    EXPECT_FALSE(fs::exists(dangling)); // the following look finds nothing there
}

TEST(FileSystemHostile, NameTooLongIsTheHostsRefusalOfThePathItself)
{
    TempDir dir;
    // Linux takes names of up to 255 bytes and paths of up to 4096. The long path is built from
    // 200-byte names, so it is refused for its whole length and not for one of its parts.
    const std::string longName(300, 'n'); // beyond any name the host takes
    std::string longPath = dir.path();
    while (longPath.size() <= 5000) // beyond any whole path it takes
        longPath += "/" + std::string(200, 'd');
    EXPECT_TRUE(fs::nameTooLong(dir.file(longName)));
    EXPECT_TRUE(fs::nameTooLong(longPath));
    // A path that merely does not exist is not too long, and neither is one ending in a 200-byte
    // name.
    for (const std::string& path : {dir.file("missing"), dir.write("plain", "x"), dir.file(longName.substr(0, 200))})
        EXPECT_FALSE(fs::nameTooLong(path)) << path;
}

TEST(FileSystemHostile, TemporaryFoldersAreMadeAfreshAndOnlyTheirOwnGoAfterACrash)
{
    TempDir dir;
    // Two imports' working folders, left by an import that crashed.
    lumtest::OtherCopy crashed([&](const std::function<void()>& ready) {
        // Both folders are still held when ready() is called. The kill then ends their maker
        // before it can clean up, which is what leaves them behind for the rest of the test.
        const std::optional<fs::TemporaryFolder> first = fs::TemporaryFolder::create(dir.path(), "import");
        const std::optional<fs::TemporaryFolder> second = fs::TemporaryFolder::create(dir.path(), "import");
        // Two folders made with the same stem must get different paths. If either is not made or
        // they match, ready() is never called and the test stops at the assertion below.
        if (first && second && first->path() != second->path())
            ready();
    });
    ASSERT_TRUE(crashed.ready());
    crashed.kill();
    // A failed listing becomes an empty one, so the size check reports it and left[0] is never
    // read from an empty list.
    const std::vector<fs::Entry> left = fs::list(dir.path()).value_or(std::vector<fs::Entry> {});
    ASSERT_EQ(left.size(), 2u);
    const std::string made = dir.file(left[0].name);
    const std::string second = dir.file(left[1].name);
    const std::string name = fs::lastComponent(made);
    EXPECT_EQ(name.front(), '.');
    EXPECT_TRUE(fs::isTemporaryFolderName(name, "import"));
    EXPECT_FALSE(fs::isTemporaryFolderName(name, "other"));
    // Nothing inside but the lock file its maker held.
    const std::vector<fs::Entry> inside = fs::list(made).value_or(std::vector<fs::Entry> {});
    ASSERT_EQ(inside.size(), 1U);
    EXPECT_EQ(inside[0].name, fs::TemporaryFolder::kLockFileName);

    // Gives one leftover folder content beside its lock file, so that the removal has to deal with
    // a folder that is not empty.
    dir.write(name + "/half.txt", "half a set");
    dir.write(".import.00000000000000aa.tmp", "a file of that name is not a folder of ours");
    const std::string kept[] = {
        dir.mkdir(".import-new.tmp"), // no random part
        dir.mkdir(".other.0123456789abcdef.tmp"), // another stem
        dir.mkdir("import.0123456789abcdef.tmp"), // not hidden
    };
    TempDir outside;
    const std::string target = outside.write("mine.txt", "outside bytes");
    // This link carries a fitting name but leads to a folder outside; a removal that followed it
    // would delete mine.txt.
    makeLink(outside.path(), dir.file(".import.fedcba9876543210.tmp"));

    // The two are the crashed maker's folders. The plain file and the link have fitting names but
    // are not folders, and the folders in kept have names that do not fit.
    EXPECT_EQ(fs::removeStaleTemporaryFolders(dir.path(), "import"), 2);
    EXPECT_FALSE(fs::existsNoFollow(made));
    EXPECT_FALSE(fs::existsNoFollow(second));
    for (const std::string& path : kept)
        EXPECT_TRUE(fs::isRealDirectory(path)) << path;
    EXPECT_TRUE(fs::isRegularFile(dir.file(".import.00000000000000aa.tmp")));
    EXPECT_TRUE(fs::isSymbolicLink(dir.file(".import.fedcba9876543210.tmp")));
    EXPECT_EQ(readAll(target), "outside bytes");
}

TEST(FileSystemHostile, AnExchangeSwapsTwoFoldersWhole)
{
    TempDir dir;
    dir.write("a/one.txt", "one");
    dir.write("b/two.txt", "two");
    // Each name now leads to the other folder with its whole content: two.txt is found under a,
    // and one.txt under b.
    ASSERT_EQ(fs::exchange(dir.file("a"), dir.file("b")), fs::Exchange::Swapped); // the build host's volume can
    EXPECT_EQ(readAll(dir.file("a/two.txt")), "two");
    EXPECT_EQ(readAll(dir.file("b/one.txt")), "one");
    EXPECT_FALSE(fs::existsNoFollow(dir.file("a/one.txt")));
    // With one side missing nothing is moved, so a still holds what the first exchange gave it.
    EXPECT_EQ(fs::exchange(dir.file("a"), dir.file("missing")), fs::Exchange::Failed);
    EXPECT_EQ(readAll(dir.file("a/two.txt")), "two");
}

TEST(FileSystemHostile, HoldsBytesComparesARegularFileExactly)
{
    TempDir dir;
    const std::string file = dir.write("f", "abc");
    EXPECT_TRUE(fs::holdsBytes(file, "abc"));
    // The three wrong contents are one byte longer, one byte shorter, and of the same length with
    // another last byte, so neither comparing sizes nor comparing a prefix would be enough.
    EXPECT_FALSE(fs::holdsBytes(file, "abcd"));
    EXPECT_FALSE(fs::holdsBytes(file, "ab"));
    EXPECT_FALSE(fs::holdsBytes(file, "abd"));
    EXPECT_FALSE(fs::holdsBytes(makeLink(file, dir.file("link")), "abc")); // a link is replaced, never kept
    // A missing file does not count as holding nothing, while the empty file below does.
    EXPECT_FALSE(fs::holdsBytes(dir.file("missing"), ""));
    EXPECT_TRUE(fs::holdsBytes(dir.write("empty", ""), ""));
}
