// The first byte picks the kind of set, the rest is an ".exp" file. Whatever it holds, an
// import writes only its own sets, and what it imported, exported again and imported into an
// empty data folder, gives the same files.
#include "core/exchange/ImportExport.h"

#include "platform/files/FileSystem.h"

#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"
#include "support/UnpackedFiles.h"

#include <array>

namespace {

// Imports a set, exports it and imports the export, comparing the files on disk after each import.
// importAs and exportAs switch on the same kind number and build the same paths, so their cases
// must stay matched. setFiles gathers all four folders, not just the kind's own, so a stray file
// in another one shows in the comparison. The folders are emptied before each import, or files
// left by the first could pass for results of the second.
constexpr std::array<const char*, 4> kSetFolders = {"CustomOptions3", "DrillText", "Tests", "Drills3"};
const std::string kSetName = "Lectures d'été";

// The result ends in a slash, so callers append a file or set name directly.
std::string folderOf(const char* name)
{
    return lumfuzz::dataFolder().dataFolder() + name + "/";
}

void emptySetFolders()
{
    for (const char* folder : kSetFolders)
        lumfuzz::freshFolder(folder);
}

lumfuzz::Files setFiles()
{
    lumfuzz::Files all;
    // The folder name goes into the key, so files of the same name in two folders stay two
    // entries.
    for (const char* folder : kSetFolders)
        for (const auto& [name, bytes] : lumfuzz::filesUnder(folderOf(folder)))
            all[std::string(folder) + "/" + name] = bytes;
    return all;
}

bool importAs(int kind, const std::string& exportPath)
{
    switch (kind) {
    case 0:
        return ImportExport::importCustomOptionSet(exportPath, folderOf("CustomOptions3") + kSetName + ".db");
    case 1:
        return ImportExport::importDrillTextSet(exportPath, kSetName, folderOf("DrillText"));
    case 2:
        return ImportExport::importCompTestSet(exportPath, kSetName, folderOf("Tests"));
    default:
        return ImportExport::importDrillSet(exportPath, folderOf("Drills3") + kSetName + ".db", folderOf("DrillText"));
    }
}

// With the suffix ".db", "Essai.db" gives "Essai", while ".db" alone and names ending otherwise
// are skipped. An empty suffix keeps each name whole, and a folder that cannot be listed gives no
// names.
std::vector<std::string> namesIn(const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> names;
    for (const auto& entry : platform::fs::list(folder).value_or(std::vector<platform::fs::Entry> {})) {
        std::string name = entry.name;
        if (!suffix.empty()) {
            // The size is tested first so that the subtraction in the comparison cannot wrap.
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            name.resize(name.size() - suffix.size());
        }
        names.push_back(name);
    }
    return names;
}

bool exportAs(int kind, const std::string& exportPath)
{
    switch (kind) {
    case 0:
        return ImportExport::exportCustomOptionSet(folderOf("CustomOptions3") + kSetName + ".db", exportPath);
    case 1:
        return ImportExport::exportDrillTextSet(folderOf("DrillText") + kSetName + "/", exportPath);
    case 2:
        return ImportExport::exportCompTestSet(folderOf("Tests") + kSetName + "/", exportPath);
    default: {
        DrillSetUses uses;
        uses.optionSets = namesIn(folderOf("CustomOptions3"), ".db");
        uses.textSets = namesIn(folderOf("DrillText"), "");
        uses.drillTextFolder = folderOf("DrillText");
        return ImportExport::exportDrillSet(folderOf("Drills3") + kSetName + ".db", kSetName, exportPath, uses);
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int kind = data[0] % 4;
    const std::string exchange = lumfuzz::freshFolder("ImportExport");
    const std::string input = exchange + "Envoi.exp";
    lumfuzz::check(platform::fs::writeFileAtomically(input, lumfuzz::bytesOf(data + 1, size - 1)) == 0,
        "the export file is written");
    emptySetFolders();
    // This has to run before the import, while the set folders are still empty. Starting exists at
    // true makes the check fail if the call succeeds without setting it.
    if (kind == 3) {
        std::string report;
        bool exists = true;
        if (ImportExport::checkForExistingSets(input, folderOf("DrillText"), report, exists)) {
            lumfuzz::check(report.size() < ImportExport::kExistingSetReportSize, "the report keeps to its room");
            lumfuzz::check(!exists, "nothing exists in an empty data folder");
        }
    }
    const bool imported = importAs(kind, input);
    const lumfuzz::Files first = setFiles();
    if (!imported)
        return 0;
    // Two empty results would compare equal at the end, so an import that reports success must
    // have written something.
    lumfuzz::check(!first.empty(), "an import makes its set");
    // The export goes to the exchange folder, which emptySetFolders leaves alone, so it survives
    // for the second import.
    const std::string again = exchange + "Encore.exp";
    lumfuzz::check(exportAs(kind, again), "an imported set exports");
    emptySetFolders();
    lumfuzz::check(importAs(kind, again), "an exported set imports");
    lumfuzz::check(setFiles() == first, "a set exported and imported again gives the same files");
    return 0;
}
