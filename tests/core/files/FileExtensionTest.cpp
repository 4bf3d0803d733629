// A file's extension is what follows the last point of its name, whatever its letter case.
#include "core/files/FileExtension.h"

#include <gtest/gtest.h>

namespace {

TEST(FileExtension, IsTakenFromTheLastComponentAndComparedWithoutRegardToCase)
{
    struct Case {
        const char* path;
        const char* extension;
        bool isExp;
    };
    // A point in a folder's name does not count, as in "/data.exp/Week", while a name that is only
    // ".exp" does have an extension. A closing point gives an empty one.
    const Case cases[] = {
        {"/data/ImportExport/Week.exp", "exp", true},
        {"/data/ImportExport/Week.EXP", "EXP", true},
        {"/Users/Zoë/Ökonomie.Exp", "Exp", true},
        {"Week.exp", "exp", true},
        {"/data/.exp", "exp", true},
        {"/data/Week.EXP.txt", "txt", false},
        {"/data/Week.expo", "expo", false},
        {"/data/Week", "", false},
        {"/data/Week.", "", false},
        {"/data.exp/Week", "", false},
        {"/data/Weekexp", "", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        // The extension keeps the letter case of the path. Only hasFileExtension ignores case, in
        // the path and in the wanted extension alike.
        EXPECT_EQ(fileExtensionOf(c.path), c.extension) << c.path;
        EXPECT_EQ(hasFileExtension(c.path, "exp"), c.isExp) << c.path;
        EXPECT_EQ(hasFileExtension(c.path, "EXP"), c.isExp) << c.path;
    }
    // The whole extension must match, not its beginning. An empty wanted extension fits only a
    // name that has none.
    EXPECT_FALSE(hasFileExtension("/data/Week.ex", "exp"));
    EXPECT_FALSE(hasFileExtension("/data/Week.exp", ""));
    EXPECT_TRUE(hasFileExtension("/data/Week", ""));
}

} // namespace
