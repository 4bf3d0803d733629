// An import's working folder: held by its maker for its whole life, so that the clean-up at
// another copy's start removes only what a crashed import left.
#include "platform/files/TemporaryFolder.h"

#include "platform/files/FileSystem.h"
#include "platform/files/OtherCopy.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = platform::fs;
using lumtest::OtherCopy;
using lumtest::readAll;
using lumtest::TempDir;

TEST(TemporaryFolder, IsMadeAfreshAndGoesWithAllItHoldsWithItsOwner)
{
    TempDir dir;
    std::optional<fs::TemporaryFolder> made = fs::TemporaryFolder::create(dir.path(), "import");
    ASSERT_TRUE(made);
    const std::string path = made->path();
    EXPECT_EQ(fs::parentPath(path), dir.path());
    EXPECT_TRUE(fs::isTemporaryFolderName(fs::lastComponent(path), "import"));
    const std::optional<fs::TemporaryFolder> second = fs::TemporaryFolder::create(dir.path() + "/", "import");
    ASSERT_TRUE(second);
    EXPECT_NE(second->path(), path);
    EXPECT_FALSE(fs::TemporaryFolder::create(dir.file("missing"), "import"));
    const std::string linked = dir.file("linked");
    ASSERT_EQ(::symlink(dir.path().c_str(), linked.c_str()), 0);
    EXPECT_FALSE(fs::TemporaryFolder::create(linked, "import"));

    dir.write(fs::lastComponent(path) + "/new/a.txt", "half a set");
    fs::TemporaryFolder moved = std::move(*made);
    made.reset(); // the moved-from owner lets go of nothing
    EXPECT_EQ(readAll(path + "/new/a.txt"), "half a set");
    EXPECT_EQ(moved.path(), path);
    moved = std::move(*fs::TemporaryFolder::create(dir.path(), "import"));
    EXPECT_FALSE(fs::existsNoFollow(path)); // the folder it owned before went
}

TEST(TemporaryFolder, AFolderAnotherCopyHoldsSurvivesTheCleanUpAndGoesOnceItsCopyIsKilled)
{
    TempDir dir;
    OtherCopy copy([&](const std::function<void()>& ready) {
        const std::optional<fs::TemporaryFolder> working = fs::TemporaryFolder::create(dir.path(), "import");
        if (working && fs::createFolder(working->path() + "/new") == 0
            && fs::writeFileAtomically(working->path() + "/new/a.txt", "half a set") == 0)
            ready();
    });
    ASSERT_TRUE(copy.ready());
    const std::vector<fs::Entry> entries = fs::list(dir.path()).value_or(std::vector<fs::Entry> {});
    ASSERT_EQ(entries.size(), 1u);
    const std::string held = dir.file(entries[0].name);

    EXPECT_EQ(fs::removeStaleTemporaryFolders(dir.path(), "import"), 0);
    EXPECT_EQ(readAll(held + "/new/a.txt"), "half a set");

    copy.kill(); // the import crashes half way
    EXPECT_EQ(fs::removeStaleTemporaryFolders(dir.path(), "import"), 1);
    EXPECT_FALSE(fs::existsNoFollow(held));
}

TEST(TemporaryFolder, AFolderOfItsNamingWithoutALockFileIsTakenAsAbandoned)
{
    // What a crash between making the folder and its lock file leaves.
    TempDir dir;
    const std::string bare = dir.mkdir(".import.0123456789abcdef.tmp");
    dir.write(".import.0123456789abcdef.tmp/a.txt", "half a set");
    EXPECT_TRUE(fs::TemporaryFolder::removeIfAbandoned(bare));
    EXPECT_FALSE(fs::existsNoFollow(bare));
    EXPECT_FALSE(fs::TemporaryFolder::removeIfAbandoned(bare)); // gone already
}
