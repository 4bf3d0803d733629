/*
 * Builds the task lists for the editions from two constant tables and hands out references to
 * them. Command rows are written once, in kFullRows; the single-user list picks its commands from
 * there by task code and supplies its own headings. The full lists differ from each other only in
 * the tag and in the help key of the USER MANAGEMENT heading. tables() builds all of them together
 * on its first call, and both public functions go through it, so no order of calls is required.
 */
#include "admin/tasks/AdminTaskTables.h"

#include "core/control/Edition.h"

#include <cassert>
#include <initializer_list>
#include <string>

namespace {

struct Row {
    const char* title; // without the indent of command rows
    bool header;
    const char* helpKey;
    // Task code of a command row, 0 on a heading. Command codes must be unique in kFullRows,
    // because fullRowOfCode returns the first match.
    int code;
};

// The full list in display order, as edition 3 has it.
constexpr Row kFullRows[] = {
    {"GENERAL MANAGEMENT FUNCTIONS", true, "msg316", 0},
    {"Set Base Reading Speed (BRS) Options", false, "msg317", 1033},
    {"Miscellaneous Options", false, "msg318", 1034},
    {"USER MANAGEMENT", true, "msg242", 0},
    {"Add Users", false, "msg244", 1032},
    {"Assign Users to Classes", false, "msg245", 1019},
    {"Remove Users", false, "msg246", 1020},
    {"Remove User Password", false, "msg247", 1021},
    {"User Logons", false, "msg248", 1028},
    {"View User Comprehension Test Results", false, "msg249", 1023},
    {"Clear Individual or All User Comprehension Test Results", false, "msg250", 1025},
    {"Export User Comprehension Test Results", false, "msg251", 1027},
    {"COMPREHENSION TEST MANAGEMENT", true, "msg278", 0},
    {"Comprehension Test Editor", false, "msg279", 1022},
    {"Remove Comprehension Test", false, "msg280", 1479},
    {"Create New Comprehension Test Set", false, "msg281", 1480},
    {"Duplicate Comprehension Test Set", false, "msg282", 1481},
    {"Remove Comprehension Test Set", false, "msg283", 1482},
    {"Import Comprehension Test Set", false, "msg284", 1483},
    {"Export Comprehension Test Set", false, "msg285", 1484},
    {"EYE-SPAN GAME MANAGEMENT", true, "msg287", 0},
    {"Eye-Span Game Text Editor", false, "msg288", 1420},
    {"Remove Eye-Span Game Text", false, "msg289", 1421},
    {"Import Eye-Span Game Text", false, "msg290", 1422},
    {"Export Eye-Span Game Text", false, "msg291", 1423},
    {"EYE-SPAN-COMPREHENSION MANAGEMENT", true, "msg293", 0},
    {"Eye-Span-Comprehension Game Text Editor", false, "msg294", 1424},
    {"Remove Eye-Span-Comprehension Game Text", false, "msg295", 1425},
    {"Import Eye-Span-Comprehension Game Text", false, "msg296", 1426},
    {"Export Eye-Span-Comprehension Game Text", false, "msg297", 1427},
    {"TACHISTOSCOPE FLASH AND RECALL GAME MANAGEMENT", true, "msg299", 0},
    {"Tachistoscope Flash and Recall Game Text Editor", false, "msg300", 1428},
    {"Remove Tachistoscope Flash and Recall Game Text", false, "msg301", 1429},
    {"Import Tachistoscope Flash and Recall Game Text", false, "msg302", 1430},
    {"Export Tachistoscope Flash and Recall Game Text", false, "msg303", 1431},
    {"SEARCH/SCAN GAME MANAGEMENT", true, "msg311", 0},
    {"Search/Scan Game Text Editor", false, "msg312", 1436},
    {"Remove Search/Scan Game Text", false, "msg313", 1437},
    {"Import Search/Scan Game Text", false, "msg314", 1438},
    {"Export Search/Scan Game Text", false, "msg315", 1439},
    {"FLASH CARD GAME MANAGEMENT", true, "msg305", 0},
    {"Flash Card Game Text Editor", false, "msg306", 1432},
    {"Remove Flash Card Game Text", false, "msg307", 1433},
    {"Import Flash Card Game Text", false, "msg308", 1434},
    {"Export Flash Card Game Text", false, "msg309", 1435},
    {"CUSTOM OPTIONS MANAGEMENT", true, "msg252", 0},
    {"Add Custom Option Setting", false, "msg253", 1031},
    {"Remove Custom Option Setting", false, "msg254", 1450},
    {"Create New Custom Options Set", false, "msg256", 1451},
    {"Duplicate Custom Options Set", false, "msg257", 1452},
    {"Remove Custom Options Set", false, "msg258", 1453},
    {"Import Custom Options Set", false, "msg259", 1454},
    {"Export Custom Options Set", false, "msg260", 1455},
    {"DRILL TEXT MANAGEMENT", true, "msg261", 0},
    {"Drill Text Editor", false, "msg262", 1351},
    {"Remove Drill Text", false, "msg263", 1352},
    {"Create New Drill Text Set", false, "msg264", 1460},
    {"Duplicate Drill Text Set", false, "msg265", 1461},
    {"Remove Drill Text Set", false, "msg266", 1462},
    {"Import Drill Text Set", false, "msg267", 1463},
    {"Export Drill Text Set", false, "msg268", 1464},
    {"DRILL MANAGEMENT", true, "msg270", 0},
    {"Drill Editor", false, "msg271", 1353},
    {"Create New Drill Set", false, "msg272", 1470},
    {"Duplicate Drill Set", false, "msg273", 1471},
    {"Remove Drill Set", false, "msg274", 1472},
    {"Import Drill Set", false, "msg275", 1473},
    {"Export Drill Set", false, "msg276", 1474},
};
// Index of the USER MANAGEMENT heading in kFullRows: the first section takes rows 0 to 2. It must
// move along when a row is added or removed above it, or fullList would overwrite another row's
// help key.
constexpr int kUserManagementRow = 3;

// The single-user list: each section's header with its own help key and the commands it keeps,
// whose rows are those of the full list with the same code.
struct Section {
    const char* header;
    const char* helpKey;
    // Task codes in display order; each must belong to a command row of kFullRows.
    std::initializer_list<int> codes;
};
// Ten headings and 25 commands, so 35 rows in the finished list. A heading's help key may differ
// from the full list's: msg277 here, msg278 there for COMPREHENSION TEST MANAGEMENT.
const Section kSingleUserSections[] = {
    {"GENERAL MANAGEMENT FUNCTIONS", "msg316", {1033, 1034}},
    {"USER MANAGEMENT", "msg240", {1025, 1027}},
    {"COMPREHENSION TEST MANAGEMENT", "msg277", {1482, 1483}},
    {"EYE-SPAN GAME MANAGEMENT", "msg286", {1421, 1422}},
    {"EYE-SPAN-COMPREHENSION MANAGEMENT", "msg292", {1425, 1426}},
    {"TACHISTOSCOPE FLASH AND RECALL GAME MANAGEMENT", "msg298", {1429, 1430}},
    {"SEARCH/SCAN GAME MANAGEMENT", "msg310", {1437, 1438}},
    {"FLASH CARD GAME MANAGEMENT", "msg304", {1433, 1434}},
    {"CUSTOM OPTIONS MANAGEMENT", "msg252", {1031, 1450, 1451, 1452, 1453, 1454, 1455}},
    {"DRILL MANAGEMENT", "msg269", {1472, 1473}},
};

AdminTaskEntry entryOf(const Row& row)
{
    AdminTaskEntry entry;
    // Only commands are indented, so "Drill Editor" is stored with eight spaces before it and a
    // heading as written.
    entry.title = row.header ? std::string(row.title) : std::string(AdminTaskEntry::kCommandIndent) + row.title;
    entry.isHeader = row.header ? 1 : 0;
    entry.helpKey = row.helpKey;
    entry.taskCode = row.code;
    return entry;
}

void append(AdminTaskList& list, AdminTaskEntry entry)
{
    // The longest list has 68 rows against a capacity of 100; a table that outgrows it stops here
    // while asserts are enabled.
    assert(list.count < static_cast<int>(AdminTaskList::kCapacity));
    list.entries[static_cast<std::size_t>(list.count++)] = std::move(entry);
}

AdminTaskList fullList(const char* tag, const char* userManagementKey)
{
    AdminTaskList list;
    list.code = AdminTaskList::fourCharCode(tag);
    for (const Row& row : kFullRows)
        append(list, entryOf(row));
    list.entries[kUserManagementRow].helpKey = userManagementKey;
    return list;
}

// Finds the full list's row for a command, so that its title and help key are written in one
// place. The result refers into kFullRows and stays valid.
const Row& fullRowOfCode(int code)
{
    // Headings all carry code 0 and are passed over, so a code of 0 finds nothing.
    for (const Row& row : kFullRows)
        if (!row.header && row.code == code)
            return row;
    // Reached only when kSingleUserSections names a code that kFullRows lacks. With asserts
    // compiled out, the first heading takes the command's place.
    assert(false && "a single-user command missing from the full list");
    return kFullRows[0];
}

AdminTaskList singleUserList()
{
    AdminTaskList list;
    // fourCharCode reads four characters, so the three-letter tag is filled up with a space.
    list.code = AdminTaskList::fourCharCode("QZK ");
    for (const Section& section : kSingleUserSections) {
        append(list, entryOf(Row {section.header, true, section.helpKey, 0}));
        for (int code : section.codes)
            append(list, entryOf(fullRowOfCode(code)));
    }
    return list;
}

struct Tables {
    AdminTaskList edition1 = singleUserList();
    AdminTaskList edition2 = fullList("QZKT", "msg241");
    AdminTaskList edition3 = fullList("QZKQ", "msg242");
    AdminTaskList edition4 = fullList("QZKC", "msg243");
};

const Tables& tables()
{
    // A function-local static is initialized once, even when threads arrive together. The object
    // is never deleted, so references from listForEdition remain usable even while other statics
    // are being destroyed.
    static const Tables* built = new Tables; // constant for the whole run
    return *built;
}

} // namespace

void AdminTaskTables::initAdminTaskTables()
{
    tables();
}

const AdminTaskList& AdminTaskTables::listForEdition(int edition)
{
    const Tables& t = tables();
    // Asked before the switch, so an edition without the full list gets the single-user one
    // whatever its number.
    if (!Edition::hasFullAdminTaskList(edition))
        return t.edition1;
    switch (edition) {
    case 2:
        return t.edition2;
    case 4:
        return t.edition4;
    // Edition 3, and any other number that Edition grants the full list.
    default:
        return t.edition3;
    }
}
