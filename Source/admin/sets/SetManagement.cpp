/*
 * Drives the set commands for four kinds of sets from one table, so that callers need no code of
 * their own for each kind. A caller finds a Kind by its label or by a task code, makes the kind's
 * list, checks a name against it and then calls the store operation through the Kind's function
 * pointers. The name checks only return an outcome and change nothing, so they have to come before
 * the operation.
 */
#include "admin/sets/SetManagement.h"

#include "core/files/ObjUtils.h"
#include "core/lists/LumCat.h"
#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsSets.h"
#include "platform/files/FileSystem.h"
#include "training/comptests/TestFiles.h"
#include "training/comptests/TestSets.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionSets.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/drilltexts/DrillTextSets.h"

namespace {

// Gives each list class a plain function with the same signature, whose address fits the makeList
// pointer.
template<class List> std::unique_ptr<LumCat> makeListOf()
{
    return std::make_unique<List>();
}

// The values are matched to Kind's fields by position, so a field added or moved there needs the
// same change in each row. The five codes stand in the order create, duplicate, delete, import,
// export. The lambdas capture nothing, which is what lets them convert to function pointers.
const SetManagement::Kind kKinds[] = {
    {"Comprehension Test", ErrorKeys::kCompTestSetExists, 1480, 1481, 1482, 1483, 1484, true, &makeListOf<TestSets>,
        [](const std::string& s) { return TestFiles::createTestSet(s); },
        [](const std::string& s, const std::string& n) { return TestFiles::duplicateTestSet(s, n); },
        &TestFiles::removeTestSet, &TestFiles::exportTestSet, &TestFiles::importTestSet},
    {"Custom Options", ErrorKeys::kDuplicatOptionSetName, 1451, 1452, 1453, 1454, 1455, true,
        &makeListOf<CustomOptionsSets>,
        [](const std::string& s) { return CustomOptionsFiles::instance().createOptionsSet(s); },
        [](const std::string& s, const std::string& n) {
            // The instance is fetched when the command runs, not when the table is built.
            return CustomOptionsFiles::instance().duplicateOptionsSet(s, n);
        },
        [](const std::string& s) { return CustomOptionsFiles::instance().removeOptionsSet(s); },
        [](const std::string& s, const std::string& p) {
            return CustomOptionsFiles::instance().exportOptionsSet(s, p);
        },
        [](const std::string& s, const std::string& p) {
            return CustomOptionsFiles::instance().importOptionsSet(s, p);
        }},
    {"Drill Text", ErrorKeys::kDuplicateDrillTextSet, 1460, 1461, 1462, 1463, 1464, true, &makeListOf<DrillTextSets>,
        [](const std::string& s) { return DrillFiles::createDrillSet(s); },
        [](const std::string& s, const std::string& n) { return DrillFiles::duplicateDrillSet(s, n); },
        &DrillFiles::removeDrillSet, &DrillFiles::exportDrillSet, &DrillFiles::importDrillSet},
    {"Drill", ErrorKeys::kDrillSetExists, 1470, 1471, 1472, 1473, 1474, false, &makeListOf<DrillSessionSets>,
        [](const std::string& s) { return DrillSessionFiles::createDrillSessionSet(s); },
        &DrillSessionFiles::duplicateDrill, &DrillSessionFiles::removeDrillSessionSet,
        &DrillSessionFiles::exportDrillSessionSet, &DrillSessionFiles::importDrillSessionSet},
};

bool holds(const LumCat& list, const std::string& name)
{
    for (int i = 0; i < list.count(); ++i)
        if (LumStringList::equalIgnoringCase(list.getStringAtIndex(i), name))
            return true;
    return false;
}

} // namespace

std::span<const SetManagement::Kind> SetManagement::kinds()
{
    return kKinds;
}

const SetManagement::Kind* SetManagement::kindNamed(const std::string& label)
{
    // The whole label has to match, case included, so "Drill" does not find "Drill Text".
    for (const Kind& kind : kKinds)
        if (label == kind.label)
            return &kind;
    return nullptr;
}

const SetManagement::Kind* SetManagement::kindOfTaskCode(int code, Command& command)
{
    for (const Kind& kind : kKinds) {
        // Pairs each code with its command; 1462, for example, gives the Drill Text kind and
        // Command::Delete. command is written only on a match, so the caller must test the
        // returned pointer before using it.
        const std::pair<int, Command> codes[] = {{kind.createCode, Command::Create},
            {kind.duplicateCode, Command::Duplicate}, {kind.deleteCode, Command::Delete},
            {kind.importCode, Command::Import}, {kind.exportCode, Command::Export}};
        for (const auto& [c, cmd] : codes) {
            if (c == code) {
                command = cmd;
                return &kind;
            }
        }
    }
    return nullptr;
}

SetPanelOutcome SetManagement::checkCreateName(const Kind& kind, const LumCat& list, const std::string& name)
{
    // Comes first, so a built-in name that is already listed is told as a duplicate.
    if (holds(list, name))
        return SetPanelOutcome::message(kind.duplicateKey);
    if (ObjUtils::readOnlyName(name))
        return SetPanelOutcome::message(ErrorKeys::kSetCreate);
    return SetPanelOutcome::done();
}

SetPanelOutcome SetManagement::checkImportName(const Kind& kind, const LumCat& list, const std::string& name)
{
    // Unlike on create, a built-in name passes here as long as it is not in the list.
    if (holds(list, name))
        return SetPanelOutcome::message(kind.duplicateKey);
    return SetPanelOutcome::done();
}

std::string SetManagement::proposedImportName(const Kind& kind, const std::string& path)
{
    std::string name = platform::fs::lastComponent(path);
    if (!kind.proposesExtension) {
        // Only the last extension goes: "Set.v2.txt" becomes "Set.v2". A dot at position 0 is
        // kept, since cutting there would leave an empty name.
        const std::size_t dot = name.rfind('.');
        if (dot != std::string::npos && dot > 0)
            name.erase(dot);
    }
    return name;
}

std::string SetManagement::boundedReport(const std::string& report)
{
    // Strictly less, because one byte of the room belongs to the end: 1999 bytes fit, 2000 are
    // cut.
    if (report.size() < kReportBufferSize)
        return report;
    std::string cut = report.substr(0, kReportBufferSize - 1);
    // Looks for the last CR among the first 1999 bytes and keeps it. With that CR at index 1989,
    // 1990 bytes remain; with no CR at all the result is empty, as no whole line fits.
    const std::size_t end = cut.rfind('\r');
    cut.erase(end == std::string::npos ? 0 : end + 1);
    return cut;
}
