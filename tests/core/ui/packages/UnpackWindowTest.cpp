/*
 * Builds small packages in a temporary data folder and lets the unpackers work through them.
 * startUnpacking() opens the progress window and returns before the work is done; a timer carries
 * it on, so the tests must run the event loop until isFinished(). They then check the window, the
 * number of files written and, for game texts and courses, the files on disk. Those two also start
 * a second unpacker, which finds everything in place and opens no window.
 */
#include "core/packages/PackageWriter.h"
#include "core/ui/packages/EventLoopSteps.h"
#include "core/ui/packages/UnpackCourses.h"
#include "core/ui/packages/UnpackEBooks.h"
#include "core/ui/packages/UnpackGameTexts.h"
#include "core/ui/packages/UnpackProgress.h"
#include "core/ui/packages/UnpackTests.h"
#include "platform/files/FileSystem.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(UnpackWindow, ShowsProgressWhileTheTimerStepsAndHidesAtTheEnd)
{
    lumtest::TempDataFolder data;
    const platform::RecordingAlertPresenter& alerts = data.seams().alerts();
    data.root().mkdir("Lumivarro/Tests");
    std::vector<PackageEntry> entries;
    for (int i = 0; i < 4; ++i)
        entries.push_back({platform::MacRomanText("story" + std::to_string(i) + ".sty"), "text\n"});
    std::string problem;
    data.root().write("Lumivarro/Lumivarro.app/Contents/Resources/Set.pkt", *buildTestSetPackage(entries, &problem));

    UnpackTests unpacker;
    ASSERT_TRUE(unpacker.startUnpacking("Set.pkt", "Set"));
    UnpackProgress* window = unpacker.window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Unpacking tests for Set");
    EXPECT_EQ(window->maximum(), 4);
    EXPECT_FALSE(unpacker.isFinished()); // nothing happens before the timer fires

    int seenSteps = 0;
    // The condition is asked repeatedly while the loop runs, so seenSteps counts the polls. More
    // than one poll means the work was not finished at the first look, and the window had a chance
    // to repaint.
    runEventLoopUntil([&] {
        seenSteps++;
        return unpacker.isFinished();
    });
    EXPECT_GT(seenSteps, 1);
    EXPECT_FALSE(window->isVisible());
    // The window keeps its last values after hiding: all 4 of 4 files, and the title of the last
    // one, since the entries run from story0 to story3.
    EXPECT_EQ(window->progress(), 4);
    EXPECT_EQ(window->fileTitle().toStdString(), "story3.sty");
    EXPECT_EQ(unpacker.machine().filesWritten(), 4);
    EXPECT_TRUE(alerts.shown().empty());
}

TEST(UnpackWindow, GameTextsShowTheirGameAndStepOnTheTimer)
{
    lumtest::TempDataFolder data;
    // Only Library is made here; the Game4 folder checked below is left to the unpacker.
    data.root().mkdir("Lumivarro/Library");
    std::string problem;
    data.root().write("Lumivarro/Lumivarro.app/Contents/Resources/Game4.pkt",
        *buildGameTextPackage(
            {{platform::MacRomanText("# Card"), "\"a\" \"\" \"b\" \"c\" \"d\" \"e\"\r\n"}}, &problem));

    UnpackGameTexts unpacker;
    ASSERT_TRUE(unpacker.startUnpacking("Game4.pkt", 4, "Flash Card"));
    UnpackProgress* window = unpacker.window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Unpacking game texts for Flash Card");
    EXPECT_TRUE(window->grab().save(QStringLiteral("/tmp/unpack-game-texts.png")));
    runEventLoopUntil([&] { return unpacker.isFinished(); });
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(unpacker.machine().filesWritten(), 1);
    EXPECT_TRUE(platform::fs::isRegularFile(data.dataFolder() + "Library/Game4/# Card"));

    // Everything in place: no window at all.
    UnpackGameTexts again;
    // This is a new object with no memory of the first run, so it can only learn from the disk
    // that nothing is left to do.
    EXPECT_FALSE(again.startUnpacking("Game4.pkt", 4, "Flash Card"));
    EXPECT_FALSE(again.window()->isVisible());
    EXPECT_TRUE(data.seams().alerts().shown().empty());
}

TEST(UnpackWindow, CoursesMakeTheirThemeAndSetFoldersAndStepOnTheTimer)
{
    lumtest::TempDataFolder data;
    std::string problem;
    data.root().write("Lumivarro/Lumivarro.app/Contents/Resources/Courses.pkt",
        *buildCoursePackage({{platform::MacRomanText("General/1Double/One.crs"), "READING_TIPS\n"},
                                {platform::MacRomanText("General/1Double/Tips.txt"), "Read on.\n"}},
            &problem));

    UnpackCourses unpacker;
    ASSERT_TRUE(unpacker.startUnpacking());
    UnpackProgress* window = unpacker.window();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Unpacking courses");
    EXPECT_EQ(window->maximum(), 2);
    EXPECT_TRUE(window->grab().save(QStringLiteral("/tmp/unpack-courses.png")));
    runEventLoopUntil([&] { return unpacker.isFinished(); });
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(unpacker.machine().filesWritten(), 2);
    // Both the theme folder General and the set folder 1Double come from the entry's path.
    EXPECT_EQ(lumtest::readAll(data.dataFolder() + "Courses/General/1Double/Tips.txt"), "Read on.\n");

    UnpackCourses again;
    EXPECT_FALSE(again.startUnpacking());
    EXPECT_FALSE(again.window()->isVisible());
    EXPECT_TRUE(data.seams().alerts().shown().empty());
}
