// The Admin tab's rules over the task lists: help keys, the remembered row, and Perform on a
// heading, on a task (posted while the home window is away) and on no row.

#include "admin/tasks/AdminTabPresenter.h"
#include "admin/tasks/AdminTabWindow.h"

#include "admin/tasks/AdminTaskTables.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = AdminTabPresenter::Perform::Kind;

// A home window that logs when it leaves and comes back.
class FakeHomeWindow final : public AdminTabWindow {
public:
    // The window and the notification observer write to the same log, so the order of its entries
    // tells whether the post came between leaving and coming back.
    void orderOut() override
    {
        onScreen = false;
        log.push_back("out");
    }
    void bringBack() override
    {
        onScreen = true;
        log.push_back("back");
    }
    // Starts as shown. The observer reads it at the moment of the post to write "while shown" or
    // "while away".
    bool onScreen = true;
    std::vector<std::string> log;
};

// Holds the fake window, the recorded alerts and a presenter over the list of edition three, which
// has 68 rows.
class AdminTabPresenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSeams.useSourceStringTables();
        // The observer stands in for whatever would carry out the task: it logs the code the
        // notification carries, so a test can see both that a post came and when.
        mSeams.observe(NotificationNames::kPerformAdminTaskNotification, [this](const platform::Notification& note) {
            mWindow.log.push_back(
                std::to_string(note.object.intValue()) + (mWindow.onScreen ? " while shown" : " while away"));
        });
    }

    lumtest::TestSeams mSeams;
    FakeHomeWindow mWindow;
    AdminTabPresenter mEditionThree {AdminTaskTables::listForEdition(3)};
};

TEST_F(AdminTabPresenterTest, PerformingATaskRowPostsItsCodeWhileTheHomeWindowIsAway)
{
    EXPECT_EQ(mEditionThree.titleAtRow(4), "        Add Users");
    const auto perform = mEditionThree.performFunctionButton(4, mWindow);
    EXPECT_EQ(perform.kind, Kind::Post);
    EXPECT_EQ(perform.taskCode, 1032);
    // All three entries are there once performFunctionButton has returned, so the post is
    // delivered inside the call and the window comes back only after it.
    EXPECT_EQ(mWindow.log, (std::vector<std::string> {"out", "1032 while away", "back"}));
    EXPECT_TRUE(mSeams.alerts().shown().empty());
}

TEST_F(AdminTabPresenterTest, PerformingAHeadingIsToldAndPostsNothing)
{
    EXPECT_TRUE(mEditionThree.isHeaderRow(0));
    const auto perform = mEditionThree.performFunctionButton(0, mWindow);
    EXPECT_EQ(perform.kind, Kind::HeadingError);
    EXPECT_TRUE(mWindow.log.empty()); // the home window stays on the screen
    ASSERT_EQ(mSeams.alerts().shown().size(), 1u);
    // The alert is compared with the text looked up by its key, so rewording the string table does
    // not break the test.
    EXPECT_EQ(mSeams.alerts().shown()[0].text, LumAlert::errorText(ErrorKeys::kAdminHeadingError));
    EXPECT_EQ(mSeams.alerts().shown()[0].style, platform::AlertStyle::Informational);
}

TEST_F(AdminTabPresenterTest, PerformingWithoutARowDoesNothing)
{
    // -1 stands for no selection, and 68 is the first index past the last row, 67.
    for (int row : {-1, 68, 1000}) {
        EXPECT_EQ(mEditionThree.performFunctionButton(row, mWindow).kind, Kind::Nothing) << row;
    }
    EXPECT_TRUE(mWindow.log.empty());
    EXPECT_TRUE(mSeams.alerts().shown().empty());
}

TEST_F(AdminTabPresenterTest, EveryRowHasAHelpKeyHeadingsIncludedAndOtherRowsNone)
{
    EXPECT_EQ(mEditionThree.helpKeyAtIndex(0), "msg316");
    EXPECT_EQ(mEditionThree.helpKeyAtIndex(4), "msg244");
    EXPECT_EQ(mEditionThree.helpKeyAtIndex(67), "msg276");
    EXPECT_EQ(mEditionThree.helpKeyAtIndex(68), "");
    EXPECT_EQ(mEditionThree.helpKeyAtIndex(-1), "");
    // Row 3 is the user management heading, whose key depends on the edition: msg241 in edition
    // two, msg242 in edition three.
    EXPECT_EQ(AdminTabPresenter(AdminTaskTables::listForEdition(2)).helpKeyAtIndex(3), "msg241");
}

TEST_F(AdminTabPresenterTest, ARememberedRowOutsideTheEditionsListSelectsRowZero)
{
    const AdminTabPresenter editionOne(AdminTaskTables::listForEdition(1));
    ASSERT_EQ(editionOne.rowCount(), 35);
    EXPECT_EQ(editionOne.initialRow(34), 34);
    // Edition one has rows 0 to 34, so 50 falls outside it, while the same 50 is kept below for
    // the 68 rows of edition three.
    EXPECT_EQ(editionOne.initialRow(50), 0); // remembered under a longer list
    EXPECT_EQ(editionOne.initialRow(-1), 0);
    EXPECT_EQ(mEditionThree.initialRow(50), 50);
    EXPECT_EQ(mEditionThree.rowToRemember(12), 12);
    // With no row selected, 0 is remembered, so the value stored is a row the list has.
    EXPECT_EQ(mEditionThree.rowToRemember(-1), 0);
}

} // namespace
