/*
 * Checks that window frames are kept by name in one property list and that unusable entries or
 * files give no frame instead of an error. The folder comes from a callback, so the same object
 * can turn to another user's file when the callback's answer changes. The first fixture has a
 * single folder; the second adds an older shared file that is read when the user has none. The
 * recording reporter shows which troubles are told and which are passed over.
 */
#include "core/settings/WindowFrames.h"
#include "core/messages/ErrorKeys.h"

#include "core/StoreTestSupport.h"
#include "platform/files/FileSystem.h"
#include "platform/text/PropertyList.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lumtest::readAll;

namespace {

class WindowFramesTest : public ::testing::Test {
protected:
    std::string framesFile() const { return mDir.file("windowFrames"); }
    lumtest::TempDir mDir;
    lumtest::RecordingStoreReporter mReporter;
    // Members are built in the order of their declaration, and this one uses the two before it, so
    // it has to come last.
    WindowFrames mFrames {[this] { return mDir.path() + "/"; }, mReporter};
};

} // namespace

TEST_F(WindowFramesTest, FramesAreKeptByNameAndReadBack)
{
    // With no file yet, a name has no frame, and that is not a fault.
    EXPECT_EQ(mFrames.frame("WindowFrame"), std::nullopt);
    ASSERT_TRUE(mFrames.saveFrame("WindowFrame", {10, -20, 800, 600}));
    // The second name has to join the first in the file: a save that wrote its own entry alone
    // would lose "WindowFrame".
    ASSERT_TRUE(mFrames.saveFrame("Other", {1, 2, 3, 4}));
    const auto frame = mFrames.frame("WindowFrame");
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->x, 10);
    EXPECT_EQ(frame->y, -20);
    EXPECT_EQ(frame->width, 800);
    EXPECT_EQ(frame->height, 600);

    // Reads the file past the class under test to pin the stored form: x, y, width and height in
    // one string, parted by single spaces. Another form would leave files already written
    // unreadable.
    const auto read = platform::readPropertyList(framesFile());
    ASSERT_TRUE(read.ok() && read.value.isDict());
    EXPECT_EQ(read.value.dict().at("WindowFrame"), platform::PlistValue("10 -20 800 600"));
    EXPECT_EQ(read.value.dict().at("Other"), platform::PlistValue("1 2 3 4"));
}

TEST_F(WindowFramesTest, FramesThatCannotBeUsedAreNotGiven)
{
    // Four ways to have no usable frame: no width and height, three numbers instead of four, a
    // value that is not a string, and a name that is not stored. Each must give nullopt, not a
    // window of made-up size.
    platform::PlistValue::Dict stored;
    stored["Empty"] = platform::PlistValue("0 0 0 0");
    stored["Short"] = platform::PlistValue("1 2 3");
    stored["Number"] = platform::PlistValue(5);
    ASSERT_EQ(platform::writePropertyList(framesFile(), platform::PlistValue(stored)), 0);
    for (const char* name : {"Empty", "Short", "Number", "Missing"})
        EXPECT_EQ(mFrames.frame(name), std::nullopt) << name;
}

TEST_F(WindowFramesTest, ADamagedFileIsKeptAsideAndReportedOnceAndTheNextSaveStartsAfresh)
{
    // Breaks off inside a key, as a half-written file would.
    const std::string damaged = "<plist><dict><key>WindowFrame";
    mDir.write("windowFrames", damaged);
    EXPECT_EQ(mFrames.frame("WindowFrame"), std::nullopt);
    EXPECT_EQ(readAll(framesFile() + ".corrupt"), damaged);
    EXPECT_EQ(mReporter.reports,
        (std::vector<lumtest::StoreReport> {
            {ErrorKeys::kSettingsFileDamaged, {framesFile(), "windowFrames.corrupt"}}}));

    EXPECT_EQ(mFrames.frame("Other"), std::nullopt); // read once: told once
    ASSERT_TRUE(mFrames.saveFrame("WindowFrame", {5, 6, 700, 500}));
    EXPECT_TRUE(mFrames.frame("WindowFrame").has_value());
    EXPECT_EQ(readAll(framesFile() + ".corrupt"), damaged);
    // Still one report: neither the save nor the later read tells of the damage again.
    EXPECT_EQ(mReporter.reports.size(), 1u);
}

TEST_F(WindowFramesTest, ADamagedFileThatCannotBeMovedIsToldOnceAndReplacedByTheNextSave)
{
    lumtest::takeEveryCorruptName(framesFile());
    mDir.write("windowFrames", "garbage");
    EXPECT_EQ(mFrames.frame("WindowFrame"), std::nullopt);
    // The file is still damaged and in place, but the second question must not bring a second
    // message.
    EXPECT_EQ(mFrames.frame("WindowFrame"), std::nullopt);
    EXPECT_EQ(readAll(framesFile()), "garbage");
    ASSERT_TRUE(mFrames.saveFrame("WindowFrame", {5, 6, 700, 500}));
    // No copy was made, so the message has the path as its one argument.
    EXPECT_EQ(mReporter.reports,
        (std::vector<lumtest::StoreReport> {{ErrorKeys::kSettingsFileDamagedNotKept, {framesFile()}}}));
    // A new object has nothing in memory, so the width of 700 can only come from the file.
    WindowFrames again([this] { return mDir.path() + "/"; }, mReporter);
    EXPECT_EQ(again.frame("WindowFrame")->width, 700);
}

TEST_F(WindowFramesTest, AFailedSaveIsNotWorthAMessage)
{
    // Done while there is no file, so this read has nothing to report. The folder is put in the
    // way afterwards, and the save alone runs into it.
    EXPECT_EQ(mFrames.frame("WindowFrame"), std::nullopt);
    mDir.mkdir("windowFrames/inside"); // nothing can be written in its place
    EXPECT_FALSE(mFrames.saveFrame("WindowFrame", {5, 6, 700, 500}));
    EXPECT_TRUE(mReporter.reports.empty());
}

// Each user keeps the frames in the user's own folder; the installation's older file is where
// a user without one starts from, and is never written, moved or reported.
class UsersWindowFramesTest : public ::testing::Test {
protected:
    std::string userFolder() const { return mDir.path() + "/Users/Ada/"; }
    std::string formerFile() const { return mDir.file("windowFrames"); }
    void writeFormer(const std::string& bytes) const { mDir.write("windowFrames", bytes); }
    lumtest::TempDir mDir;
    lumtest::RecordingStoreReporter mReporter;
    std::string mUser = "Ada";
    // The first callback gives the user's own folder, or an empty string when nobody is logged on;
    // the second gives the folder of the older file. The first looks at mUser each time it is
    // called, so a test changes users by assigning to it.
    WindowFrames mFrames {[this] { return mUser.empty() ? std::string() : mDir.path() + "/Users/" + mUser + "/"; },
        [this] { return mDir.path() + "/"; }, mReporter};
};

TEST_F(UsersWindowFramesTest, AUserStartsFromTheOlderFileAndSavesInTheOwnFolder)
{
    mDir.mkdir("Users/Ada");
    mDir.mkdir("Users/Bo");
    platform::PlistValue::Dict stored;
    stored["WindowFrame"] = platform::PlistValue("30 40 900 700");
    ASSERT_EQ(platform::writePropertyList(formerFile(), platform::PlistValue(stored)), 0);
    // Kept to compare byte for byte after the save.
    const std::string former = readAll(formerFile());

    const auto inherited = mFrames.frame("WindowFrame");
    ASSERT_TRUE(inherited.has_value());
    EXPECT_EQ(inherited->width, 900);
    ASSERT_TRUE(mFrames.saveFrame("WindowFrame", {1, 2, 640, 460}));
    EXPECT_EQ(readAll(formerFile()), former) << "the older file is only read";
    const auto read = platform::readPropertyList(userFolder() + "windowFrames");
    ASSERT_TRUE(read.ok() && read.value.isDict());
    EXPECT_EQ(read.value.dict().at("WindowFrame"), platform::PlistValue("1 2 640 460"));

    // Another user starts from the older file too; Ada's own file now wins over it.
    mUser = "Bo";
    // Bo has no file yet and gets 900 from the older one. A 640 here would mean that Ada's frames
    // had been carried over to another user.
    EXPECT_EQ(mFrames.frame("WindowFrame")->width, 900);
    mUser = "Ada";
    EXPECT_EQ(mFrames.frame("WindowFrame")->width, 640);
    EXPECT_TRUE(mReporter.reports.empty());
}

TEST_F(UsersWindowFramesTest, ADamagedOlderFileIsLeftAsItIsWithoutAWord)
{
    mDir.mkdir("Users/Ada");
    writeFormer("<plist><dict><key>WindowFrame");
    EXPECT_EQ(mFrames.frame("WindowFrame"), std::nullopt);
    ASSERT_TRUE(mFrames.saveFrame("WindowFrame", {1, 2, 640, 460}));
    EXPECT_EQ(readAll(formerFile()), "<plist><dict><key>WindowFrame");
    // The two entries are "Users" and the older file itself.
    EXPECT_EQ(platform::fs::list(mDir.path())->size(), 2u) << "nothing set aside beside it";
    EXPECT_TRUE(mReporter.reports.empty());
}

TEST_F(UsersWindowFramesTest, NobodyLoggedOnReadsAndSavesNothing)
{
    // A good file with the very frame asked for, so the missing answer below can only be due to
    // the missing user.
    writeFormer("<plist><dict><key>WindowFrame</key><string>3 4 800 600</string></dict></plist>");
    mUser.clear();
    EXPECT_EQ(mFrames.frame("WindowFrame"), std::nullopt);
    EXPECT_FALSE(mFrames.saveFrame("WindowFrame", {1, 2, 640, 460}));
    EXPECT_FALSE(platform::fs::exists(mDir.path() + "/Users"));
}
