// An image list of a drill text walked by the paced runner: each picture for its own time from
// the list's file, and a missing or empty list that ends the run after its count-down.

#include "training/runner/PacedImageList.h"
#include "training/runner/PacedRunView.h"
#include "training/runner/TimedScreenTest.h"

#include "platform/files/FileSystem.h"
#include "support/FakeClock.h"
#include "support/SizedPicture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kMilli = 1000;
constexpr std::int64_t kSecond = 1000 * kMilli;

// A small square for every file that exists; notes what it was asked for.
class FakePictureLoader final : public PictureLoader {
public:
    std::shared_ptr<const Picture> load(const std::string& path) override
    {
        asked.push_back(path);
        return platform::fs::isRegularFile(path) ? std::make_shared<lumtest::SizedPicture>(10, 10) : nullptr;
    }
    std::vector<std::string> asked;
};

// An image run asks for no text; notes the characters drawn in its place.
class PictureRunView final : public PacedRunView {
public:
    std::int32_t displayTextBurst(BurstCounts&, std::int32_t&, std::int32_t&, bool, bool&) override
    {
        ++asked;
        return 0;
    }
    void displayChar(char c) override { drawn.push_back(c); }
    std::int32_t getPercent() const override { return 0; }
    void reset() override { }
    int asked = 0;
    std::string drawn;
};

class PacedImageListTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string support = mData.bundle() + "/Contents/SharedSupport/";
        platform::fs::createFolders(support + "shapes");
        mData.root().write("Lumivarro/Lumivarro.app/Contents/SharedSupport/shapes/square.png", "picture");
        platform::fs::createFolders(mData.dataFolder() + "DrillText/Warm-up");
    }
    void writeList(const std::string& name, const std::string& text)
    {
        mData.root().write("Lumivarro/DrillText/Warm-up/" + name + ".txt", text);
    }
    // Runs the list as the test screen does; notes when each picture came up and when the run
    // finished.
    void run(PacedImageList& images)
    {
        runner = std::make_unique<TimedScreenTest>(view, clock);
        runner->setHooks({[](std::int32_t) {}, [this] { finishedAt.push_back(clock.microseconds()); }, [] {}});
        runner->initialize();
        runner->setImages(&images);
        runner->run();
        int last = images.list().currentIndex();
        for (int step = 0; step < 10000; ++step) {
            const auto wake = runner->nextWakeMicros();
            if (!wake)
                return;
            clock.setMicroseconds(*wake);
            runner->tick();
            if (images.list().currentIndex() != last)
                shownAt.push_back({last = images.list().currentIndex(), clock.microseconds()});
        }
        FAIL() << "the run never ended";
    }

    lumtest::TempDataFolder mData;
    FakePictureLoader loader;
    platform::FakeClock clock;
    PictureRunView view;
    std::unique_ptr<TimedScreenTest> runner;
    std::vector<std::pair<int, std::int64_t>> shownAt;
    std::vector<std::int64_t> finishedAt;
};

TEST_F(PacedImageListTest, EachPictureOfTheListShowsForItsOwnTime)
{
    std::string text = "0, 0, 0\n/LUMIVARRO IMAGE FILE\n";
    for (const char* ms : {"3000", "3000", "3000", "3000", "500", "500", "500"})
        text += std::string("shapes\\square.png, 0, 5, 5, ") + ms + ", 0\n";
    writeList("Shapes", text);
    PacedImageList images;
    images.list().loadImgFromSet("Warm-up", "Shapes", loader);
    ASSERT_EQ(images.list().count(), 7);
    EXPECT_FALSE(images.empty());
    EXPECT_EQ(images.currentShowMs(), 3000);

    run(images);
    // The first four go by under the count-down's digits, one a second; then the last three
    // are shown half a second each and the run ends after the seventh.
    const std::vector<std::pair<int, std::int64_t>> expected = {{1, 1 * kSecond}, {2, 2 * kSecond}, {3, 3 * kSecond},
        {4, 4 * kSecond}, {5, 4 * kSecond + 500 * kMilli}, {6, 5 * kSecond}};
    EXPECT_EQ(shownAt, expected);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_EQ(finishedAt[0], 5 * kSecond + 500 * kMilli);
    EXPECT_EQ(images.list().currentIndex(), 6);
    EXPECT_EQ(images.currentShowMs(), 500);
    EXPECT_FALSE(images.incrementImage()) << "the last picture stays";
    EXPECT_EQ(view.asked, 0) << "no text is asked for";
    EXPECT_FALSE(runner->measured());
    EXPECT_EQ(runner->getWPM(), 0);
}

TEST_F(PacedImageListTest, AMissingOrEmptyListEndsTheRunAfterTheCountDown)
{
    writeList("Blank", "0, 0, 0\n/LUMIVARRO IMAGE FILE\n/ no pictures\n");
    for (const char* name : {"Missing", "Blank", "../Blank"}) {
        SCOPED_TRACE(name);
        clock.setMicroseconds(0);
        finishedAt.clear();
        view.drawn.clear();
        PacedImageList images;
        images.list().loadImgFromSet("Warm-up", name, loader);
        EXPECT_TRUE(images.empty());
        run(images);
        EXPECT_EQ(view.drawn, "43210 ") << "the count-down only";
        ASSERT_EQ(finishedAt.size(), 1u);
        EXPECT_EQ(finishedAt[0], 4 * kSecond);
        EXPECT_FALSE(runner->measured());
        EXPECT_EQ(runner->getWPM(), 0);
    }
    EXPECT_TRUE(loader.asked.empty()) << "no picture is read";
    EXPECT_EQ(view.asked, 0);
}

} // namespace
