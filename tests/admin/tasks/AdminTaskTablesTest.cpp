// The administrator task list of each edition, row by row, and the administrator check.

#include "admin/tasks/AdminTaskTables.h"
#include "admin/tasks/AdminCheck.h"

#include "core/SettingsTestSupport.h"
#include "core/control/Edition.h"
#include "core/control/LumVersion.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Checks the fixed task lists that AdminTaskTables returns for each edition, and the administrator
// check. The parameterized test takes one Shape at a time and looks at what holds for a whole
// list: counts, indents, unique codes and empty spare rows. The tests after it compare single rows
// with expected values and the editions with each other, using edition three as the reference. The
// last test logs different users on and counts the alerts that AdminCheck raises.
struct Shape {
    const char* name;
    int edition;
    const char* tag;
    int count;
    int headers;
    const char* userManagementKey;
};

// Every edition number the program may be built with, and one it may not.
const Shape kShapes[] = {
    {"edition1", 1, "QZK ", 35, 10, "msg240"},
    {"edition2", 2, "QZKT", 68, 11, "msg241"},
    {"edition3", 3, "QZKQ", 68, 11, "msg242"},
    {"edition4", 4, "QZKC", 68, 11, "msg243"},
    {"outOfRange", 7, "QZK ", 35, 10, "msg240"},
};

// Runs its test once for each entry of kShapes; the Shape comes from GetParam.
class AdminTaskListShape : public ::testing::TestWithParam<Shape> { };

// Returns the first entry with this title, or a shared empty entry when there is none. A missing
// row therefore shows as a failed comparison and not as a crash, and a caller can prove a row
// absent by an empty title. The reference stays valid after the call, as it points into the list
// or at the static entry.
const AdminTaskEntry& rowWithTitle(const AdminTaskList& list, const std::string& title)
{
    for (int i = 0; i < list.count; ++i)
        if (list.entries[static_cast<std::size_t>(i)].title == title)
            return list.entries[static_cast<std::size_t>(i)];
    static const AdminTaskEntry none;
    return none;
}

TEST_P(AdminTaskListShape, HeadersCarryNoCodeCommandsAreIndentedAndUnusedRowsAreEmpty)
{
    AdminTaskTables::initAdminTaskTables();
    const Shape& s = GetParam();
    const AdminTaskList& list = AdminTaskTables::listForEdition(s.edition);
    // The tag has four characters, and the blank that ends "QZK " is one of them.
    EXPECT_EQ(list.code, AdminTaskList::fourCharCode(s.tag));
    // Stops the test on a wrong count, since the loops below use it as their bound.
    ASSERT_EQ(list.count, s.count);
    int headers = 0;
    std::set<int> codes;
    for (int i = 0; i < list.count; ++i) {
        const AdminTaskEntry& e = list.entries[static_cast<std::size_t>(i)];
        EXPECT_FALSE(e.helpKey.empty()) << i;
        if (e.isHeader) {
            ++headers;
            EXPECT_EQ(e.taskCode, 0) << e.title;
            EXPECT_NE(e.title.front(), ' ') << e.title;
        } else {
            // rfind with position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(e.title.rfind(AdminTaskEntry::kCommandIndent, 0), 0u) << e.title;
            // The indent is eight blanks, so index 8 is the first letter of the title; a blank
            // there would mean too deep an indent.
            EXPECT_NE(e.title[8], ' ') << e.title;
            // insert reports false for a code already in the set. Headings are kept out of it
            // because they all carry 0.
            EXPECT_TRUE(codes.insert(e.taskCode).second) << "code twice: " << e.taskCode;
        }
    }
    EXPECT_EQ(headers, s.headers);
    EXPECT_EQ(list.entries[0].title, "GENERAL MANAGEMENT FUNCTIONS");
    EXPECT_EQ(rowWithTitle(list, "USER MANAGEMENT").helpKey, s.userManagementKey);
    // The array has a fixed capacity, so the rows from count on must equal a default entry;
    // edition one has to leave everything from row 35 empty.
    for (std::size_t i = static_cast<std::size_t>(list.count); i < AdminTaskList::kCapacity; ++i)
        EXPECT_EQ(list.entries[i], AdminTaskEntry {}) << i;
}

// Names each run after its Shape. GoogleTest accepts only letters, digits and underscores here, so
// the names hold no blanks.
INSTANTIATE_TEST_SUITE_P(Editions, AdminTaskListShape, ::testing::ValuesIn(kShapes),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

struct RowCase {
    int row;
    const char* title; // command titles without their indent
    bool header;
    const char* helpKey;
    int code;
};

// Puts the indent in front of command titles, so the table below can list them as they read on the
// screen.
std::string titleOf(const RowCase& c)
{
    return c.header ? std::string(c.title) : std::string(AdminTaskEntry::kCommandIndent) + c.title;
}

TEST(AdminTaskList, EditionThreeRowsWhereSectionsMeetAndTheGameSectionsOutOfGameOrder)
{
    // Search/scan stands before flash cards in the list although its codes are higher, 1437
    // against 1433, so row order must not be derived from the codes.
    const RowCase cases[] = {
        {1, "Set Base Reading Speed (BRS) Options", false, "msg317", 1033},
        {3, "USER MANAGEMENT", true, "msg242", 0},
        {10, "Clear Individual or All User Comprehension Test Results", false, "msg250", 1025},
        {19, "Export Comprehension Test Set", false, "msg285", 1484},
        {21, "Eye-Span Game Text Editor", false, "msg288", 1420},
        {29, "Export Eye-Span-Comprehension Game Text", false, "msg297", 1427},
        {35, "SEARCH/SCAN GAME MANAGEMENT", true, "msg311", 0},
        {37, "Remove Search/Scan Game Text", false, "msg313", 1437},
        {40, "FLASH CARD GAME MANAGEMENT", true, "msg305", 0},
        {42, "Remove Flash Card Game Text", false, "msg307", 1433},
        {47, "Remove Custom Option Setting", false, "msg254", 1450},
        {48, "Create New Custom Options Set", false, "msg256", 1451},
        {54, "Drill Text Editor", false, "msg262", 1351},
        {67, "Export Drill Set", false, "msg276", 1474},
    };
    const AdminTaskList& list = AdminTaskTables::listForEdition(3);
    for (const RowCase& c : cases) {
        const AdminTaskEntry& e = list.entries[static_cast<std::size_t>(c.row)];
        EXPECT_EQ(e.title, titleOf(c)) << c.row;
        EXPECT_EQ(e.isHeader, c.header ? 1 : 0) << c.row;
        EXPECT_EQ(e.helpKey, c.helpKey) << c.row;
        EXPECT_EQ(e.taskCode, c.code) << c.row;
    }
    // Every game-text command appears once, in blocks of four codes.
    for (int code = 1420; code <= 1439; ++code) {
        // Counts across the whole list, so both a missing code (0) and a repeated one (2) fail.
        int found = 0;
        for (int i = 0; i < list.count; ++i)
            found += list.entries[static_cast<std::size_t>(i)].taskCode == code ? 1 : 0;
        EXPECT_EQ(found, 1) << code;
    }
}

TEST(AdminTaskList, EditionsTwoAndFourDifferFromThreeOnlyInTheUserManagementKey)
{
    const AdminTaskList& three = AdminTaskTables::listForEdition(3);
    for (int edition : {2, 4}) {
        const AdminTaskList& other = AdminTaskTables::listForEdition(edition);
        ASSERT_EQ(other.count, three.count);
        // Runs to the capacity and not just to count, so the empty rows are compared too.
        for (std::size_t i = 0; i < AdminTaskList::kCapacity; ++i) {
            // Row 3 is the USER MANAGEMENT heading. Its title must agree while its key must
            // differ; the exact keys are checked through kShapes.
            if (i == 3) {
                EXPECT_EQ(other.entries[i].title, three.entries[i].title);
                EXPECT_NE(other.entries[i].helpKey, three.entries[i].helpKey);
                continue;
            }
            EXPECT_EQ(other.entries[i], three.entries[i]) << edition << " row " << i;
        }
    }
}

TEST(AdminTaskList, EditionOneKeepsItsCommandsInOrderWithTheFullListsRowsAndItsOwnHeaderKeys)
{
    const AdminTaskList& one = AdminTaskTables::listForEdition(1);
    const AdminTaskList& three = AdminTaskTables::listForEdition(3);
    std::vector<int> codes;
    std::vector<std::string> headerKeys;
    for (int i = 0; i < one.count; ++i) {
        const AdminTaskEntry& e = one.entries[static_cast<std::size_t>(i)];
        if (e.isHeader) {
            headerKeys.push_back(e.helpKey);
            continue;
        }
        codes.push_back(e.taskCode);
        // Looks for an equal entry anywhere in the full list. Row numbers differ between the two
        // lists, so comparing by index would not work.
        bool same = false;
        for (int j = 0; j < three.count; ++j)
            same = same || three.entries[static_cast<std::size_t>(j)] == e;
        EXPECT_TRUE(same) << e.title;
    }
    // 25 codes, which with the 10 headings make up the 35 rows. The order counts: 1437 and 1438
    // come before 1433 and 1434, as their sections do in the full list.
    const std::vector<int> expectedCodes = {1033, 1034, 1025, 1027, 1482, 1483, 1421, 1422, 1425, 1426, 1429, 1430,
        1437, 1438, 1433, 1434, 1031, 1450, 1451, 1452, 1453, 1454, 1455, 1472, 1473};
    EXPECT_EQ(codes, expectedCodes);
    const std::vector<std::string> expectedKeys
        = {"msg316", "msg240", "msg277", "msg286", "msg292", "msg298", "msg310", "msg304", "msg252", "msg269"};
    EXPECT_EQ(headerKeys, expectedKeys);
    // An empty title is what rowWithTitle gives for a title it cannot find, so this says that
    // edition one has no such section.
    EXPECT_EQ(rowWithTitle(one, "DRILL TEXT MANAGEMENT").title, "");
}

class AdminCheckTest : public lumtest::SettingsTest { };

TEST_F(AdminCheckTest, OnlyTheAdministratorPassesAnyoneElseIsToldOnce)
{
    // In a build for a single user the name logged on does not decide the check, so the refusals
    // below would not occur.
    if (Edition::isSingleUser(LumVersion::lumVersion()))
        GTEST_SKIP() << "the single user is the administrator";
    // A reference to the growing list, so the sizes below count from the start of the test: 0 for
    // Admin, 1 after Ada, 2 after "admin".
    const auto& shown = mData.seams().alerts().shown();
    logOn("Admin");
    EXPECT_TRUE(AdminCheck::adminCheckOK());
    EXPECT_TRUE(shown.empty());

    logOn("Ada");
    EXPECT_FALSE(AdminCheck::adminCheckOK());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, LumAlert::errorText(ErrorKeys::kAdminOnly));

    logOn("admin"); // the name is the administrator's only as written
    EXPECT_FALSE(AdminCheck::adminCheckOK());
    EXPECT_EQ(shown.size(), 2u);
}

} // namespace
