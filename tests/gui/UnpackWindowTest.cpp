/*
 * Unpacks a four-entry package through UnpackTests and checks that the progress window is up from
 * the start, follows the work while the event loop runs and is hidden at the end. The package is
 * built in memory and written into the bundle's Resources under a temporary data folder, where
 * startUnpacking is given only its file name.
 */
#include "core/packages/PackageWriter.h"
#include "core/ui/EventLoopSteps.h"
#include "core/ui/UnpackEBooks.h"
#include "core/ui/UnpackProgress.h"
#include "core/ui/UnpackTests.h"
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
        entries.push_back({"story" + std::to_string(i) + ".sty", "text\n"});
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
    runEventLoopUntil([&] {
        seenSteps++;
        return unpacker.isFinished();
    });
    // Unpacking was not yet finished when the condition was first asked.
    EXPECT_GT(seenSteps, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->progress(), 4);
    // Entries count from 0, so the fourth and last is story3.sty.
    EXPECT_EQ(window->fileTitle().toStdString(), "story3.sty");
    EXPECT_EQ(unpacker.machine().filesWritten(), 4);
    EXPECT_TRUE(alerts.shown().empty());
}
