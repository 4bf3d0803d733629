// The key sheet's rules against a real map in a temporary user folder.
#include "reading/stores/ChangeKeyMapPresenter.h"
#include "core/StoreTestSupport.h"
#include "platform/text/PropertyList.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The sheet edits a KeyMapping that it is given by reference here, so each test changes the
// sheet's choice and then looks at mMap for what ok() stored. The user has no key file at first,
// and loading the map therefore starts from the default strokes.
class ChangeKeyMapPresenterTest : public ::testing::Test {
protected:
    ChangeKeyMapPresenterTest()
        : mMap([this](const std::string& user) { return mDir.path() + "/Users/" + user + "/"; }, mReporter)
    {
        mDir.mkdir("Users/ann");
        EXPECT_TRUE(mMap.loadPrefsFileForUser("ann"));
    }
    lumtest::TempDir mDir;
    lumtest::RecordingStoreReporter mReporter;
    // This is declared last because its constructor takes the reporter and its folder function
    // uses mDir; members are built in the order of declaration and destroyed in reverse.
    KeyMapping mMap;
};

TEST_F(ChangeKeyMapPresenterTest, OpensOnTheFunctionsStroke)
{
    ChangeKeyMapPresenter sheet(mMap);
    sheet.initializeWithIndex(12); // "Go To Bookmark", Shift Control B
    EXPECT_EQ(sheet.functionName(), "Go To Bookmark");
    EXPECT_TRUE(sheet.shift());
    EXPECT_TRUE(sheet.control());
    EXPECT_EQ(sheet.selectedKeyRow(), 1); // "B"
    EXPECT_TRUE(sheet.okEnabled());
    EXPECT_FALSE(sheet.errorShown());
}

TEST_F(ChangeKeyMapPresenterTest, ShiftF5ForBurstRepeatIsStored)
{
    ChangeKeyMapPresenter sheet(mMap);
    sheet.initializeWithIndex(14);
    sheet.setShift(true);
    sheet.selectKeyRow(33); // "F5"
    EXPECT_EQ(sheet.ok(), ChangeKeyMapPresenter::Outcome::Stored);
    EXPECT_EQ(mMap.keyStrokeByIndex(14), "Shift F5");
    // A second map reads the file, which shows that ok() has saved the stroke as well as set it.
    KeyMapping again([this](const std::string& user) { return mDir.path() + "/Users/" + user + "/"; }, mReporter);
    ASSERT_TRUE(again.loadPrefsFileForUser("ann"));
    EXPECT_EQ(again.strokeAtIndex(14), (KeyStroke {96, true, false}));
}

TEST_F(ChangeKeyMapPresenterTest, AStrokeAnotherFunctionHasIsRefusedUntilTheChoiceChanges)
{
    ChangeKeyMapPresenter sheet(mMap);
    sheet.initializeWithIndex(7); // "Page Back", Shift Comma
    // Without Shift the choice is key 43 alone, which function 14 holds. Adding Control makes a
    // stroke that no function has, and that change clears the error before ok() is tried again.
    sheet.setShift(false); // Comma alone belongs to "Burst Repeat"
    EXPECT_EQ(sheet.ok(), ChangeKeyMapPresenter::Outcome::Duplicate);
    EXPECT_TRUE(sheet.errorShown());
    EXPECT_EQ(mMap.keyStrokeByIndex(7), "Shift Comma") << "nothing stored";
    sheet.setControl(true);
    EXPECT_FALSE(sheet.errorShown());
    EXPECT_EQ(sheet.ok(), ChangeKeyMapPresenter::Outcome::Stored);
    EXPECT_EQ(mMap.keyStrokeByIndex(7), "Control Comma");
}

TEST_F(ChangeKeyMapPresenterTest, WithoutAKeyRowOkDoesNothing)
{
    ChangeKeyMapPresenter sheet(mMap);
    sheet.initializeWithIndex(0);
    sheet.selectKeyRow(-1);
    EXPECT_FALSE(sheet.okEnabled());
    EXPECT_EQ(sheet.ok(), ChangeKeyMapPresenter::Outcome::NoKey);
    EXPECT_EQ(mMap.strokeAtIndex(0), KeyMapping::defaultStrokeByIndex(0));
    // The rows run from 0 to 40, so 41 is the first one outside.
    sheet.selectKeyRow(41); // past the list
    EXPECT_FALSE(sheet.okEnabled());
}

TEST_F(ChangeKeyMapPresenterTest, AStrokeThatCannotBeSavedIsReported)
{
    ChangeKeyMapPresenter sheet(mMap);
    sheet.initializeWithIndex(0);
    sheet.selectKeyRow(34); // "F6"
    // The file written when the map was loaded has to go first, so that a folder can take its name
    // and make the save fail.
    platform::fs::removeFile(mDir.path() + "/Users/ann/keyPrefs");
    mDir.mkdir("Users/ann/keyPrefs/inside");
    EXPECT_EQ(sheet.ok(), ChangeKeyMapPresenter::Outcome::NotSaved);
    EXPECT_FALSE(mReporter.reports.empty());
}

} // namespace
