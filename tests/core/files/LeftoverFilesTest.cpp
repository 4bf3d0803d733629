/*
 * Checks what removeStaleTemporaryFiles clears away after saves and imports that were broken off.
 * The test builds a data folder with one list of paths that must go and one of paths that must
 * stay, runs the removal and looks at each path. Both name and place decide: a temporary has a
 * leading point, the target's name, 16 hexadecimal digits and ".tmp", and has to lie in a folder
 * the program saves into.
 */
#include "core/files/LeftoverFiles.h"

#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

// The name has the full shape of a temporary. In the kept list, then, only its place can save it.
constexpr const char* kStale = ".prefs.0123456789abcdef.tmp";

} // namespace

TEST(LeftoverFiles, AStartRemovesTheStaleTemporariesOfEveryFolderItSavesInto)
{
    lumtest::TempDataFolder data;
    const auto& root = data.root();
    // Target names may hold points, blanks and letters outside ASCII, so the digits are the last
    // part before ".tmp", not the second part of the name. One literal is broken after \xA9
    // because the a that follows would be read as another hex digit.
    const std::string stale[] = {
        root.write("Lumivarro/.globalConfig.00000000000000ff.tmp", "<plist"),
        root.write("Lumivarro/Users/Bob/.PSWD.a1b2c3d4e5f60718.tmp", "$argon2id$v=19$"),
        root.write(std::string("Lumivarro/Users/Admin/") + kStale, "<plist"),
        root.write("Lumivarro/eBooks/.One.txt.1111111111111111.tmp", "half a book"),
        root.write("Lumivarro/Tests/Mine/.a.sty.2222222222222222.tmp", "half a story"),
        root.write("Lumivarro/Library/Game4/.# 01 - US State Capitals 1.3333333333333333.tmp", "half a text"),
        root.write("Lumivarro/Drills3/.Fast.db.4444444444444444.tmp", "half a drill set"),
        root.write("Lumivarro/CustomOptions3/.# Standard Options.db.5555555555555555.tmp", "half a set"),
        root.write("Lumivarro/DrillText/Caf\xC3\xA9/.L\xC3\xA9"
                   "a.txt.6666666666666666.tmp",
            "half a text"),
        root.write("Lumivarro/Courses/Theme/Set/.1.crs.7777777777777777.tmp", "half a course"),
        root.write("Lumivarro/Courses/Theme/.tips.8888888888888888.tmp", "half a tips file"),
        root.write("Lumivarro/ImportExport/.Fast.exp.9999999999999999.tmp", "half an export"),
        root.write("Lumivarro/Saved/.Results.txt.bbbbbbbbbbbbbbbb.tmp", "half a results export"),
        root.write("Lumivarro/.windowFrames.aaaaaaaaaaaaaaaa.tmp", "<plist"),
        // What a killed import leaves: its temporary folder, with the set it was building.
        root.write("Lumivarro/DrillText/.import.0123456789abcdef.tmp/a.txt", "half a set"),
        root.write("Lumivarro/Tests/.import.fedcba9876543210.tmp/a.sty", "half a set"),
    };
    // Several of these miss by one trait: ".PSWD.tmp" and ".import-new.tmp" lack the digits, and
    // the Nested and Deeper folders are one level too deep.
    const std::string kept[] = {
        root.write("Lumivarro/Users/Bob/prefs", "<plist/>"),
        root.write("Lumivarro/Users/Bob/.PSWD", "$argon2id$"),
        root.write("Lumivarro/Users/Bob/.PSWD.tmp", "not of our naming"),
        root.write("Lumivarro/Library/Game1/My Words", "a user's own text"),
        root.write(std::string("Lumivarro/Library/Game1/Nested/") + kStale, "too deep to be ours"),
        root.write(std::string("Lumivarro/Users/Bob/Nested/") + kStale, "too deep to be ours"),
        root.write(std::string("Lumivarro/Courses/Theme/Set/Deeper/") + kStale, "too deep to be ours"),
        // Folders of names an import never makes, whatever they hold, and one of an import's
        // names where no import runs.
        root.write("Lumivarro/DrillText/.import-new.tmp/mine.txt", "a set named before dots were refused"),
        root.write("Lumivarro/Tests/.import-old.tmp/mine.sty", "a set named before dots were refused"),
        root.write("Lumivarro/Drills3/.import.0123456789abcdef.tmp/mine", "not where imports build"),
        root.write("Lumivarro/DrillText/Caf\xC3\xA9/.import.0123456789abcdef.tmp/mine", "inside a set"),
    };
    // A user folder that is a link elsewhere is not walked.
    lumtest::TempDir outside;
    // Its name would be removed if the walk reached it through Users/Linked, so its survival shows
    // that the link was not followed.
    const std::string foreign = outside.write(kStale, "someone else's");
    ASSERT_EQ(::symlink(outside.path().c_str(), (data.dataFolder() + "Users/Linked").c_str()), 0);

    // 14 files and 2 import folders. A folder counts once, whatever it holds.
    EXPECT_EQ(LeftoverFiles::removeStaleTemporaryFiles(), 16);
    for (const std::string& path : stale)
        EXPECT_FALSE(platform::fs::exists(path)) << path;
    // The loop above looked at the files inside these folders, and emptied folders would have
    // passed it.
    EXPECT_FALSE(platform::fs::existsNoFollow(data.dataFolder() + "DrillText/.import.0123456789abcdef.tmp"));
    EXPECT_FALSE(platform::fs::existsNoFollow(data.dataFolder() + "Tests/.import.fedcba9876543210.tmp"));
    for (const std::string& path : kept)
        EXPECT_TRUE(platform::fs::exists(path)) << path;
    EXPECT_TRUE(platform::fs::exists(foreign));
    // The result counts removals made, so a second run has nothing to report.
    EXPECT_EQ(LeftoverFiles::removeStaleTemporaryFiles(), 0);
}
