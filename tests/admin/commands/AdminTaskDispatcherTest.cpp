// The administrator task codes: each code of the table runs its command once the
// administrator check passed, every other code does nothing and tells nothing, and every
// code the Admin tab offers is one of the table's.

#include "admin/commands/AdminTaskDispatcher.h"
#include "admin/commands/AdminCommandTable.h"

#include "admin/tasks/AdminTaskTables.h"
#include "core/control/Edition.h"
#include "core/control/LumVersion.h"
#include "core/control/TaskDispatch.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/LumAdmin.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Drives AdminTaskDispatcher::performAdminTask against the shared TaskDispatch registry, with
// recording handlers standing in for the administrator's commands. SetUp registers handlers that
// append their own code to mRan, both for the codes of AdminCommandTable and for kIgnoredCodes. A
// test then reads from mRan what ran and in which order, and from the seams' alerts what the user
// was told. The current user lives in the LumAdmin singleton, so a test that depends on it sets it
// first.
class AdminTaskDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSeams.useSourceStringTables();
        for (const auto& command : AdminCommandTable::all()) {
            const int code = command.taskCode;
            // The handler keeps a pointer to this fixture, so it must not be called once the test
            // is over. A refused registration is a fatal failure, and gtest then skips the test
            // body.
            ASSERT_TRUE(TaskDispatch::instance().registerHandler(TaskDispatch::Kind::Admin, code, [this, code] {
                mRan.push_back(code);
            })) << code;
        }
        // Known to the task dispatcher, but no command of the table.
        for (int code : kIgnoredCodes)
            TaskDispatch::instance().registerHandler(
                TaskDispatch::Kind::Admin, code, [this, code] { mRan.push_back(code); });
    }

    // Giving these codes handlers makes the check strict: a dispatcher that forwarded them without
    // asking the table would leave them in mRan.
    static constexpr int kIgnoredCodes[] = {1024, 1026, 1029, 1030, 1354, 1440, 1456, 1465, 1475, 1485};

    lumtest::TestSeams mSeams;
    std::vector<int> mRan;
};

TEST_F(AdminTaskDispatcherTest, TheAdministratorRunsEveryCommandOfTheTable)
{
    LumAdmin::instance().setCurrentUserName("Admin");
    std::vector<int> expected;
    for (const auto& command : AdminCommandTable::all()) {
        EXPECT_TRUE(AdminTaskDispatcher::performAdminTask(command.taskCode));
        expected.push_back(command.taskCode);
    }
    EXPECT_EQ(mRan, expected);
    // The literal pins the size of the table, so adding or removing a command means changing it
    // here too.
    EXPECT_EQ(expected.size(), 57u);
    EXPECT_TRUE(mSeams.alerts().shown().empty());
}

TEST_F(AdminTaskDispatcherTest, CodesOutsideTheTableDoNothingAndTellNothingToAnyone)
{
    for (const char* user : {"Admin", "Ada"}) {
        LumAdmin::instance().setCurrentUserName(user);
        for (int code : kIgnoredCodes)
            EXPECT_FALSE(AdminTaskDispatcher::performAdminTask(code)) << code;
        // SetUp adds no handlers for these, so zero, negative and unknown codes are covered as
        // well.
        for (int code : {0, -1, 5, 100, 1018, 1500})
            EXPECT_FALSE(AdminTaskDispatcher::performAdminTask(code)) << code;
    }
    EXPECT_TRUE(mRan.empty());
    EXPECT_TRUE(mSeams.alerts().shown().empty());
}

TEST_F(AdminTaskDispatcherTest, AnyoneButTheAdministratorIsToldAndNothingRuns)
{
    if (Edition::isSingleUser(LumVersion::lumVersion()))
        GTEST_SKIP() << "the single user is the administrator";
    LumAdmin::instance().setCurrentUserName("Ada");
    // True means that the code belongs to the table, not that its command ran: the refusal is
    // reported by the alert and by the empty mRan.
    EXPECT_TRUE(AdminTaskDispatcher::performAdminTask(1032));
    EXPECT_TRUE(AdminTaskDispatcher::performAdminTask(1420));
    EXPECT_TRUE(mRan.empty());
    ASSERT_EQ(mSeams.alerts().shown().size(), 2u);
    EXPECT_EQ(mSeams.alerts().shown()[0].text, LumAlert::errorText(ErrorKeys::kAdminOnly));
}

TEST_F(AdminTaskDispatcherTest, EveryTaskOfEveryEditionsListNamesACommandOfTheTable)
{
    // A set, because several editions may offer the same code and it must count once.
    std::set<int> offered;
    for (int edition = 1; edition <= 4; ++edition) {
        const AdminTaskList& list = AdminTaskTables::listForEdition(edition);
        for (int i = 0; i < list.count; ++i) {
            const AdminTaskEntry& entry = list.entries[static_cast<std::size_t>(i)];
            if (entry.isHeader == 0) {
                EXPECT_NE(AdminCommandTable::commandOfTaskCode(entry.taskCode), nullptr) << entry.title;
                offered.insert(entry.taskCode);
            }
        }
    }
    // And the table holds no command that no list offers.
    EXPECT_EQ(offered.size(), AdminCommandTable::all().size());
}

} // namespace
