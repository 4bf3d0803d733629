/*
 * Keeps the administrator commands in one constant array of task codes and names, hands out the
 * whole array as a span, and finds a single entry by binary search. Both methods give views into
 * that array, which is never copied or changed, so spans and pointers stay valid for the whole
 * run. The search depends on the entries standing in ascending code order; gaps between codes are
 * allowed and find nothing.
 */
#include "admin/commands/AdminCommandTable.h"

#include <algorithm>

namespace {

// By ascending code. The game-text commands take four codes a game: the editor, remove,
// import and export.
constexpr AdminCommandTable::Command kCommands[] = {
    {1019, "assignUsersToClasses"},
    {1020, "removeUsers"},
    {1021, "removePassword"},
    {1022, "compTestEditor"},
    {1023, "viewUserTestResults"},
    {1025, "clearUserTestResults"},
    {1027, "exportUserTestResults"},
    {1028, "userLogons"},
    {1031, "AddCustomOption"},
    {1032, "addUsers"},
    {1033, "setBaseReadingSpeedOptions"},
    {1034, "miscellaneousOptions"},
    {1351, "drillTextEditor"},
    {1352, "removeDrillText"},
    {1353, "drillEditor"},
    {1420, "eyeSpanTextEditor"},
    {1421, "eyeSpanRemoveText"},
    {1422, "eyeSpanImportText"},
    {1423, "eyeSpanExportText"},
    {1424, "eyeSpanComprehensionTextEditor"},
    {1425, "eyeSpanComprehensionRemoveText"},
    {1426, "eyeSpanComprehensionImportText"},
    {1427, "eyeSpanComprehensionExportText"},
    {1428, "tachistoscopeTextEditor"},
    {1429, "tachistoscopeRemoveText"},
    {1430, "tachistoscopeImportText"},
    {1431, "tachistoscopeExportText"},
    {1432, "flashCardTextEditor"},
    {1433, "flashCardRemoveText"},
    {1434, "flashCardImportText"},
    {1435, "flashCardExportText"},
    {1436, "searchScanTextEditor"},
    {1437, "searchScanRemoveText"},
    {1438, "searchScanImportText"},
    {1439, "searchScanExportText"},
    {1450, "removeCustomOption"},
    {1451, "createCustomOptionsSet"},
    {1452, "duplicateCustomOptionsSet"},
    {1453, "deleteCustomOptionsSet"},
    {1454, "importCustomOptionsSet"},
    {1455, "exportCustomOptionsSet"},
    {1460, "createDrillTextSet"},
    {1461, "duplicateDrillTextSet"},
    {1462, "deleteDrillTextSet"},
    {1463, "importDrillTextSet"},
    {1464, "exportDrillTextSet"},
    {1470, "createDrillSet"},
    {1471, "duplicateDrillSet"},
    {1472, "deleteDrillSet"},
    {1473, "importDrillSet"},
    {1474, "exportDrillSet"},
    {1479, "removeCompTest"},
    {1480, "createNewCompTestSet"},
    {1481, "duplicateCompTestSet"},
    {1482, "deleteCompTestSet"},
    {1483, "importCompTestSet"},
    {1484, "exportCompTestSet"},
};

} // namespace

std::span<const AdminCommandTable::Command> AdminCommandTable::all()
{
    return kCommands;
}

// Finds the first entry whose code is not below the one asked for, then accepts it only on an
// exact match. Code 1425 stops at its own entry, while 1024, which lies in a gap, stops at 1025
// and gives nullptr.
const AdminCommandTable::Command* AdminCommandTable::commandOfTaskCode(std::int32_t code)
{
    const auto* found = std::lower_bound(std::begin(kCommands), std::end(kCommands), code,
        [](const Command& command, std::int32_t c) { return command.taskCode < c; });
    // The end test must come first: a code above 1484 leaves found one past the last entry, which
    // must not be read.
    return found != std::end(kCommands) && found->taskCode == code ? found : nullptr;
}
