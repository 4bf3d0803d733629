// The temporary a save writes through: locked from the moment it has a name until it is
// renamed over its target, so that the clean-up at another copy's start leaves it alone.
#include "platform/files/TemporaryFile.h"

#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ModifiedAgo.h"
#include "platform/files/OtherCopy.h"
#include "platform/files/WriterLock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = platform::fs;
using lumtest::OtherCopy;
using lumtest::readAll;
using lumtest::TempDir;

namespace {

// A folder that cannot be listed gives an empty vector, the same as an empty folder, so a check
// for emptiness alone does not prove that the folder exists.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::Entry& entry : fs::list(folder).value_or(std::vector<fs::Entry> {}))
        names.push_back(entry.name);
    return names;
}

struct CreationCase {
    const char* label;
    fs::TemporaryFile::Creation creation;
};

// Each TEST_P on this fixture runs once per CreationCase, so the clean-up must treat both ways of
// making the temporary alike.
class TemporaryFileCreation : public ::testing::TestWithParam<CreationCase> { };

} // namespace

TEST(TemporaryFile, IsWrittenWithoutANameThenNamedAndRenamedOverItsTarget)
{
    TempDir dir;
    const std::string target = dir.write("prefs", "old");
    fs::TemporaryFile file(target);
    ASSERT_EQ(file.error(), platform::kNoErr);
    ASSERT_EQ(file.write("new bytes"), platform::kNoErr);
    // An empty path is how the object shows that it has no name yet. If a path is already set
    // here, the unnamed stage never happened and the rest has nothing to check.
    if (!file.path().empty())
        GTEST_SKIP() << "this volume cannot make a file without a name";
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"prefs"}); // a crash now leaves nothing

    ASSERT_EQ(file.giveName(), platform::kNoErr);
    const std::string name = fs::lastComponent(file.path());
    EXPECT_TRUE(fs::isTemporaryFileName(name)) << name;
    // rfind with position 0 matches only at the very start: for the target "prefs" the temporary
    // must begin ".prefs.".
    EXPECT_EQ(name.rfind(".prefs.", 0), 0u) << name;
    EXPECT_EQ(readAll(file.path()), "new bytes");

    ASSERT_EQ(file.commit(0640), platform::kNoErr);
    EXPECT_EQ(readAll(target), "new bytes");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky,
    // so a stray special bit would fail too.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"prefs"});
}

TEST(TemporaryFile, OneNotCommittedLeavesNothingAndAFailedRenameReportsWhy)
{
    TempDir dir;
    {
        // The inner scope makes both destructors run before the folder is listed. The move must
        // hand over the file without removing it, and the new owner must then remove it as it
        // goes.
        fs::TemporaryFile abandoned(dir.file("a"), fs::TemporaryFile::Creation::NamedAtOnce);
        ASSERT_EQ(abandoned.write("half"), platform::kNoErr);
        EXPECT_TRUE(fs::isRegularFile(abandoned.path()));
        fs::TemporaryFile moved(std::move(abandoned));
        EXPECT_TRUE(fs::isRegularFile(moved.path()));
    }
    EXPECT_TRUE(namesIn(dir.path()).empty());

    dir.write("busy/inside", "a folder that is not empty cannot be renamed over");
    fs::TemporaryFile file(dir.file("busy"));
    ASSERT_EQ(file.write("bytes"), platform::kNoErr);
    // The listing below runs while this object is still alive, so the failed commit itself has to
    // remove the temporary, not the destructor.
    EXPECT_NE(file.commit(0644), platform::kNoErr);
    EXPECT_NE(file.error(), platform::kNoErr);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"busy"});
    EXPECT_EQ(readAll(dir.file("busy/inside")), "a folder that is not empty cannot be renamed over");

    // The constructor cannot report failure by a return value, so it keeps the error, and a later
    // write gives back that same code instead of trying.
    fs::TemporaryFile nowhere(dir.file("missing/file"));
    EXPECT_EQ(nowhere.error(), platform::kFnfErr);
    EXPECT_EQ(nowhere.write("x"), platform::kFnfErr);
}

TEST_P(TemporaryFileCreation, ATemporaryAnotherCopyHoldsSurvivesTheCleanUpAndGoesOnceItsCopyIsKilled)
{
    TempDir dir;
    const std::string target = dir.write("scores", "old");
    // This runs in the forked child. The temporary is a local of the lambda and ready() never
    // returns, so it stays open and locked until the kill. If a step fails, the lambda returns
    // without ready() and the parent's ASSERT_TRUE fails.
    OtherCopy copy([&](const std::function<void()>& ready) {
        fs::TemporaryFile file(target, GetParam().creation);
        if (file.write("half a save") == platform::kNoErr && file.giveName() == platform::kNoErr)
            ready();
    });
    ASSERT_TRUE(copy.ready());
    std::vector<std::string> names = namesIn(dir.path());
    ASSERT_EQ(names.size(), 2u);
    // The listing's order is not relied on: whichever of the two names is not the target is the
    // temporary.
    const std::string held = dir.file(names[0] == "scores" ? names[1] : names[0]);
    ASSERT_TRUE(fs::isTemporaryFileName(fs::lastComponent(held))) << held;

    EXPECT_EQ(fs::removeStaleTemporaryFiles(dir.path()), 0);
    EXPECT_EQ(readAll(held), "half a save");

    copy.kill(); // the copy crashes in the middle of its save
    // The file is only moments old here, so its age cannot be what condemns it: the lock ended
    // with the killed process. kill() also waits for that process, so the lock is gone before the
    // clean-up tries it.
    EXPECT_EQ(fs::removeStaleTemporaryFiles(dir.path()), 1);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"scores"});
    EXPECT_EQ(readAll(target), "old");
}

INSTANTIATE_TEST_SUITE_P(EitherWay, TemporaryFileCreation,
    ::testing::Values(CreationCase {"UnnamedFirst", fs::TemporaryFile::Creation::UnnamedFirst},
        CreationCase {"NamedAtOnce", fs::TemporaryFile::Creation::NamedAtOnce}),
    [](const ::testing::TestParamInfo<CreationCase>& info) { return std::string(info.param.label); });

TEST(WriterLock, WhereNoLockCanBeTestedOnlyWhatLayUntouchedForADayCountsAsAbandoned)
{
    TempDir dir;
    const std::string path = dir.write(".prefs.0123456789abcdef.tmp", "x");
    const struct {
        std::int64_t ago;
        bool abandoned;
    } cases[] = {
        {0, false}, {fs::WriterLock::kUntestableAgeSeconds - 3600, false},
        {fs::WriterLock::kUntestableAgeSeconds + 60, true}, {30 * 24 * 3600, true},
        {-3600, false}, // written by a machine whose clock is ahead
    };
    // The same file is given a new date for each case. The hour below the bound and the minute
    // above it leave room for the time that passes between setting the date and checking it.
    for (const auto& c : cases) {
        lumtest::modifiedAgo(path, c.ago);
        EXPECT_EQ(fs::WriterLock::untouchedPastBound(path), c.abandoned) << c.ago;
    }
    EXPECT_FALSE(fs::WriterLock::untouchedPastBound(dir.file("missing")));
}
