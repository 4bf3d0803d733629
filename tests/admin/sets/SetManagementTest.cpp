// The rules the set commands share, as one table over the four kinds: a name differing only in
// case refused with the kind's key, a built-in "#" name refused on create, the names an import
// proposes, the task codes of each kind, and the bounded report of a drill set import.

#include "admin/sets/SetManagement.h"

#include "core/lists/LumCat.h"
#include "core/messages/ErrorKeys.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = SetPanelOutcome::Kind;

// Checks the rules that SetManagement applies to its four kinds of sets, using real set files in a
// temporary data folder. SetUp makes the folders first, because the kinds create their sets on
// disk. One test takes a table of cases through the kinds, creating a set and then checking names
// and task codes against it; the other tests how a long report is cut.
class SetManagementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* folder : {"Tests", "DrillText", "Drills3", "CustomOptions3", "ImportExport"})
            platform::fs::createFolders(mData.dataFolder() + folder);
    }
    lumtest::TempDataFolder mData;
};

TEST_F(SetManagementTest, EveryKindRefusesANameDifferingInCaseWithItsKeyAndABuiltInName)
{
    const struct {
        const char* label;
        const char* duplicateKey;
        int createCode;
        const char* proposed;
    } cases[] = {
        {"Comprehension Test", ErrorKeys::kCompTestSetExists, 1480, "Week 1.exp"},
        {"Custom Options", ErrorKeys::kDuplicatOptionSetName, 1451, "Week 1.exp"},
        {"Drill Text", ErrorKeys::kDuplicateDrillTextSet, 1460, "Week 1.exp"},
        {"Drill", ErrorKeys::kDrillSetExists, 1470, "Week 1"},
    };
    // Together with the four cases below, this makes a fifth kind fail the test until it has a
    // case of its own.
    ASSERT_EQ(SetManagement::kinds().size(), 4u);
    for (const auto& c : cases) {
        const SetManagement::Kind* kind = SetManagement::kindNamed(c.label);
        ASSERT_NE(kind, nullptr) << c.label;
        ASSERT_TRUE(kind->createSet("Alpha")) << c.label;
        const auto list = kind->makeList();
        // A count of one shows that a kind lists its own sets, since the kinds before it have made
        // an "Alpha" too.
        ASSERT_EQ(list->count(), 1) << c.label;

        const SetPanelOutcome taken = SetManagement::checkCreateName(*kind, *list, "ALPHA");
        EXPECT_EQ(taken.kind, Kind::Message) << c.label;
        EXPECT_EQ(taken.key, c.duplicateKey);
        EXPECT_EQ(SetManagement::checkImportName(*kind, *list, "alpha").key, c.duplicateKey);
        // The key for a "#" name is the same for the four kinds, unlike the key for a duplicate.
        EXPECT_EQ(SetManagement::checkCreateName(*kind, *list, "#x").key, ErrorKeys::kSetCreate) << c.label;
        EXPECT_EQ(SetManagement::checkCreateName(*kind, *list, "Beta").kind, Kind::Done);
        EXPECT_EQ(SetManagement::checkImportName(*kind, *list, "Beta").kind, Kind::Done);

        // Three kinds propose the file name with its extension; Drill drops ".exp" and proposes
        // "Week 1". The folder is left out either way.
        EXPECT_EQ(SetManagement::proposedImportName(*kind, "/some/folder/Week 1.exp"), c.proposed) << c.label;

        SetManagement::Command command {};
        EXPECT_EQ(SetManagement::kindOfTaskCode(c.createCode, command), kind);
        EXPECT_EQ(command, SetManagement::Command::Create);
        // Export lies four above Create in each case, so 1480 gives 1484 and 1451 gives 1455.
        EXPECT_EQ(SetManagement::kindOfTaskCode(c.createCode + 4, command), kind);
        EXPECT_EQ(command, SetManagement::Command::Export);
    }
    SetManagement::Command command {};
    EXPECT_EQ(SetManagement::kindOfTaskCode(1034, command), nullptr);
    // The code just below a kind's Create, here 1480, must not be taken for one of its commands.
    EXPECT_EQ(SetManagement::kindOfTaskCode(1479, command), nullptr);
}

TEST_F(SetManagementTest, TheDrillImportReportIsBoundedAndEndsAtAWholeLine)
{
    EXPECT_EQ(SetManagement::boundedReport("Drill texts:\rWeek 1\r"), "Drill texts:\rWeek 1\r");
    std::string longReport;
    // A line has 32 characters with its carriage return, so the loop stops at 94 lines, or 3008
    // characters.
    while (longReport.size() < 3000)
        longReport += "A drill text set of a long name\r";
    const std::string cut = SetManagement::boundedReport(longReport);
    EXPECT_LT(cut.size(), SetManagement::kReportBufferSize);
    ASSERT_FALSE(cut.empty());
    EXPECT_EQ(cut.back(), '\r');
    // Found at position 0, the cut text is the unchanged beginning of the report.
    EXPECT_EQ(longReport.rfind(cut, 0), 0u);
    // Without a carriage return there is no whole line to keep, so nothing is left.
    EXPECT_EQ(SetManagement::boundedReport(std::string(2500, 'x')), "");
}

} // namespace
