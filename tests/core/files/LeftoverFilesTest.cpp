#include "core/files/LeftoverFiles.h"

#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

constexpr const char* kStale = ".prefs.0123456789abcdef.tmp";

} // namespace

TEST(LeftoverFiles, AStartRemovesTheStaleTemporariesOfEveryFolderItSavesInto)
{
    lumtest::TempDataFolder data;
    const auto& root = data.root();
    const std::string stale[] = {
        root.write("Lumivarro/.globalConfig.00000000000000ff.tmp", "<plist"),
        root.write("Lumivarro/Users/Bob/.PSWD.a1b2c3d4e5f60718.tmp", "$argon2id$v=19$"),
        root.write(std::string("Lumivarro/Users/Admin/") + kStale, "<plist"),
        root.write("Lumivarro/eBooks/.One.txt.1111111111111111.tmp", "half a book"),
        root.write("Lumivarro/Tests/Mine/.a.sty.2222222222222222.tmp", "half a story"),
        root.write("Lumivarro/Library/Game4/.# 01 - US State Capitals 1.3333333333333333.tmp", "half a text"),
    };
    const std::string kept[] = {
        root.write("Lumivarro/Users/Bob/prefs", "<plist/>"),
        root.write("Lumivarro/Users/Bob/.PSWD", "$argon2id$"),
        root.write("Lumivarro/Users/Bob/.PSWD.tmp", "not of our naming"),
        root.write("Lumivarro/Library/Game1/My Words", "a user's own text"),
        root.write(std::string("Lumivarro/Library/Game1/Nested/") + kStale, "too deep to be ours"),
        root.write(std::string("Lumivarro/Users/Bob/Nested/") + kStale, "too deep to be ours"),
    };
    // A user folder that is a link elsewhere is not walked.
    lumtest::TempDir outside;
    const std::string foreign = outside.write(kStale, "someone else's");
    ASSERT_EQ(::symlink(outside.path().c_str(), (data.dataFolder() + "Users/Linked").c_str()), 0);

    EXPECT_EQ(LeftoverFiles::removeStaleTemporaryFiles(), 6);
    for (const std::string& path : stale)
        EXPECT_FALSE(platform::fs::exists(path)) << path;
    for (const std::string& path : kept)
        EXPECT_TRUE(platform::fs::exists(path)) << path;
    EXPECT_TRUE(platform::fs::exists(foreign));
    EXPECT_EQ(LeftoverFiles::removeStaleTemporaryFiles(), 0);
}
