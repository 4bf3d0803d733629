/*
 * Packs option sets, drill text sets, test sets and drill sets into export files and installs them
 * again. An export gathers the whole image in memory, piece by piece, and writes it in one step at
 * the end. An import reads the whole file, splits it into sections, checks the type of the first
 * and hands the contents to SetInstaller. A drill set file starts with the drill set itself, and
 * the option and text sets it uses follow as further sections. Failures are shown to the user
 * where they are found, so a false result needs no second message.
 */
#include "core/exchange/ImportExport.h"

#include "core/exchange/ExportFileLayout.h"
#include "core/exchange/SetInstaller.h"
#include "core/files/DataFolder.h"
#include "core/files/ObjUtils.h"
#include "core/lists/LumCat.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/users/NameCheck.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <optional>
#include <string_view>

namespace fs = platform::fs;
namespace type = ExportSectionType;

namespace {

constexpr const char* kSetFileSuffix = ".db";
constexpr const char* kOptionSetsHeading = "Custom Option Sets:\r";
constexpr const char* kTextSetsHeading = "Drill Text Sets:\r";
constexpr const char* kReportIndent = "   ";
// A drill set's name takes at most 98 bytes of its field, one less than the other names.
constexpr std::size_t kMaxDrillSetHeaderName = 98;

// The result is false in every case, so a caller can report and fail in one statement. Functions
// that answer an optional call it and then return nothing themselves.
bool tell(const char* key, int severity = 2)
{
    LumAlert::errorMessage(key, 0, severity);
    return false;
}

platform::MacRomanText macRomanName(const std::string& utf8)
{
    return platform::utf8ToMacRomanLossy(utf8);
}

// Drops trailing slashes first, so that a folder given as "Sets/Basic/" yields "Basic". A lone "/"
// is kept.
std::string lastName(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return fs::lastComponent(path);
}

// Any status but Read gives nothing, and no message is shown here: each caller picks the one that
// fits the kind of file.
std::optional<std::string> readCarried(const std::string& path)
{
    fs::StoredBytes stored = fs::readStoredFile(path, ImportExport::kMaxCarriedFileBytes);
    if (stored.status != fs::ReadStatus::Read)
        return std::nullopt;
    return std::move(stored.bytes);
}

bool writeExport(const std::string& exportPath, const std::string& image)
{
    if (image.size() > ImportExport::kMaxExportFileBytes)
        return tell(ErrorKeys::kExportWriteErr); // an import would not read it back
    // An empty path is refused before the file system is asked, and gets the same message as a
    // failed write.
    if (exportPath.empty() || fs::writeFileAtomically(exportPath, image) != platform::kNoErr)
        return tell(ErrorKeys::kExportCreateErr);
    return true;
}

// The records of the folder's files that end in the extension, appended to body.
bool appendRecords(const std::string& folder, const char* extension, std::string& body, std::uint32_t& count)
{
    LumCat files;
    files.generateFileList(folder, extension, false); // a missing folder holds no file
    // Adds to body and count rather than setting them, so that two calls can fill one section.
    // After a failure both may hold part of the files, and the caller must drop them.
    for (int i = 0; i < files.count(); ++i) {
        const std::string& name = files.getStringAtIndex(i);
        const std::optional<std::string> contents = readCarried(files.getFSRefAtIndex(i));
        if (!contents)
            return tell(ErrorKeys::kSourceFileReadErr);
        const platform::MacRomanText macName = macRomanName(name);
        // The test uses the converted Mac Roman name, since that is the one stored in the record,
        // while the message shows the name as it is on disk.
        if (!ExportFileLayout::canTravel(macName, *contents)) {
            // The import would split or rename this file: say which one, rather than export it.
            LumAlert::message(formatWithStrings(LumAlert::errorText(ErrorKeys::kExportFileNotPortable), {name}), 0, 2);
            return false;
        }
        body += ExportFileLayout::record(macName, *contents);
        ++count;
    }
    return true;
}

// One drill text set (21) or test set (24) section of the set folder.
std::optional<std::string> setSection(std::uint32_t sectionType, const std::string& folder)
{
    std::string body;
    std::uint32_t count = 0;
    if (sectionType == type::kDrillTextSet) {
        if (!appendRecords(folder, "txt", body, count))
            return std::nullopt;
    } else if (sectionType == type::kCompTestSet) {
        // Both kinds of file share one body and one count: two .sty and three .tst files give a
        // count of 5, with the .sty records in front. If the first call fails, the second is not
        // made.
        if (!appendRecords(folder, "sty", body, count) || !appendRecords(folder, "tst", body, count))
            return std::nullopt;
    } else {
        tell(ErrorKeys::kUnexpectedTypeErr);
        return std::nullopt;
    }
    // This has to come before the cast to 32 bits below, and it also stops an oversized section
    // before a second copy of it is built.
    if (body.size() > ImportExport::kMaxExportFileBytes) { // more than an import would read back
        tell(ErrorKeys::kExportWriteErr);
        return std::nullopt;
    }
    // The set travels under the last component of its folder's path, not under the name of the
    // export file.
    const ExportSectionHeader header = makeExportSectionHeader(
        sectionType, count, macRomanName(lastName(folder)), static_cast<std::uint32_t>(body.size()));
    return ExportFileLayout::section(header, body);
}

bool exportFolderSet(std::uint32_t sectionType, const std::string& setFolder, const std::string& exportPath)
{
    // The destination is checked before any source file is read.
    if (!ObjUtils::checkOutSide(exportPath))
        return tell(ErrorKeys::kInvalidExport, 0);
    const std::optional<std::string> section = setSection(sectionType, setFolder);
    // A missing section has already been reported by setSection, so nothing more is said here.
    return section && writeExport(exportPath, *section);
}

// The whole export file, its sections checked against its length.
std::optional<std::vector<ExportSection>> readSections(const std::string& exportPath, std::string& file)
{
    fs::StoredBytes stored = fs::readStoredFile(exportPath, ImportExport::kMaxExportFileBytes);
    // A path with no regular file behind it counts as a failure to open; every other status but
    // Read, as well as a bad section layout, counts as a failure to read.
    if (stored.status == fs::ReadStatus::Missing || stored.status == fs::ReadStatus::NotRegular) {
        tell(ErrorKeys::kImportFileOpenErr);
        return std::nullopt;
    }
    if (stored.status != fs::ReadStatus::Read) {
        tell(ErrorKeys::kImportFileReadErr);
        return std::nullopt;
    }
    // The bytes move to the caller's string before they are split; views into the local one would
    // dangle after the return.
    file = std::move(stored.bytes);
    std::optional<std::vector<ExportSection>> sections = ExportFileLayout::splitSections(file);
    if (!sections) {
        tell(ErrorKeys::kImportFileReadErr);
        return std::nullopt;
    }
    return sections;
}

// A set name from a section's name field: one path component, terminated within the field,
// and not hidden; nothing otherwise.
std::optional<std::string> sectionSetName(const ExportSectionHeader& header)
{
    const std::optional<platform::MacRomanText> name = exportSectionName(header);
    if (!name)
        return std::nullopt;
    std::string utf8 = platform::macRomanToUtf8(*name);
    if (!isValidPathName(utf8, kMaxSetNameBytes) || utf8.front() == '.')
        return std::nullopt;
    return utf8;
}

bool hasExtension(const std::string& name, std::string_view extension)
{
    // The name must be longer than the extension, so ".txt" alone fails, and letter case counts,
    // so "A.TXT" is no ".txt" file.
    return name.size() > extension.size() && std::string_view(name).substr(name.size() - extension.size()) == extension;
}

// The files of a drill text (21) or test (24) section, each name checked and of its kind.
std::optional<std::vector<SetInstaller::SetFile>> sectionFiles(const ExportSection& section, bool textSet)
{
    const std::optional<std::vector<ExportFileRecord>> records = ExportFileLayout::splitRecords(section.body);
    if (!records)
        return std::nullopt;
    std::vector<SetInstaller::SetFile> files;
    for (const ExportFileRecord& record : *records) {
        std::string name = platform::macRomanToUtf8(record.name);
        const bool ofKind
            = textSet ? hasExtension(name, ".txt") : hasExtension(name, ".sty") || hasExtension(name, ".tst");
        if (!ofKind || !isValidPathName(name, ExportFileLayout::kMaxRecordNameBytes) || name.front() == '.')
            return std::nullopt;
        files.emplace_back(std::move(name), record.contents);
    }
    return files;
}

bool installFolderSet(
    const std::string& parent, const std::string& setName, const std::vector<SetInstaller::SetFile>& files)
{
    // installFolder answers null when it succeeded, otherwise the key of the message to show.
    if (const char* failure = SetInstaller::installFolder(parent, setName, files))
        return tell(failure);
    return true;
}

bool importFolderSet(const std::string& exportPath, const std::string& setName, const std::string& parent, bool textSet)
{
    std::string file;
    // The string is declared outside readSections because the sections, and the record contents
    // taken from them, look into it until the installation is done.
    const std::optional<std::vector<ExportSection>> sections = readSections(exportPath, file);
    if (!sections)
        return false;
    // Only the first section decides and is installed; later ones are not looked at. Text sets
    // must have type 21, while test sets may have 24 or the older 23.
    const bool ofKind = !sections->empty()
        && (textSet ? sections->front().header.type == type::kDrillTextSet
                    : type::isCompTestSet(sections->front().header.type));
    if (!ofKind)
        return tell(textSet ? ErrorKeys::kDrillTextImportFileErr : ErrorKeys::kCompTestFileErr);
    const std::optional<std::vector<SetInstaller::SetFile>> files = sectionFiles(sections->front(), textSet);
    if (!files)
        return tell(ErrorKeys::kImportFileFormatErr);
    // The caller's setName is used for the installed set; the name stored in the header plays no
    // part.
    return installFolderSet(parent, setName, *files);
}

std::string optionSetsFolder()
{
    return CustomOptionsFiles::instance().setsFolder();
}

// Appends a report line when it fits within the report's room.
bool appendLine(std::string& report, const std::string& line)
{
    // One byte of the report size stays free. A line that fills the rest exactly still fits, and
    // one that does not leaves the report untouched.
    if (report.size() + line.size() > ImportExport::kExistingSetReportSize - 1)
        return false;
    report += line;
    return true;
}

} // namespace

bool ImportExport::exportCustomOptionSet(const std::string& setFile, const std::string& exportPath)
{
    if (!ObjUtils::checkOutSide(exportPath))
        return tell(ErrorKeys::kInvalidExport, 0);
    // An empty path is treated like an unreadable file, without trying to read it.
    const std::optional<std::string> set = setFile.empty() ? std::nullopt : readCarried(setFile);
    if (!set)
        return tell(ErrorKeys::kOpenCustomOptErr);
    // The name in the header comes from the export file, not from the set file, so exporting under
    // another name also changes the name carried inside.
    const ExportSectionHeader header = makeExportSectionHeader(type::kCustomOptionSet, 1,
        macRomanName(fs::lastComponent(exportPath)), static_cast<std::uint32_t>(set->size()));
    return writeExport(exportPath, ExportFileLayout::section(header, *set));
}

bool ImportExport::exportDrillTextSet(const std::string& setFolder, const std::string& exportPath)
{
    return exportFolderSet(type::kDrillTextSet, setFolder, exportPath);
}

bool ImportExport::exportCompTestSet(const std::string& setFolder, const std::string& exportPath)
{
    return exportFolderSet(type::kCompTestSet, setFolder, exportPath);
}

bool ImportExport::exportDrillSet(const std::string& drillSetFile, const std::string& setName,
    const std::string& exportPath, const DrillSetUses& uses)
{
    if (!ObjUtils::checkOutSide(exportPath))
        return tell(ErrorKeys::kInvalidExport, 0);
    const std::optional<std::string> drillSet = drillSetFile.empty() ? std::nullopt : readCarried(drillSetFile);
    if (!drillSet)
        return tell(ErrorKeys::kDrillSetOpenErr);
    // The drill set must come first: importDrillSet and checkForExistingSets look for it in the
    // first section and treat the rest as sets it uses.
    std::string image
        = ExportFileLayout::section(makeExportSectionHeader(type::kDrillSet, 1, macRomanName(setName),
                                        static_cast<std::uint32_t>(drillSet->size()), kMaxDrillSetHeaderName),
            *drillSet);
    for (const std::string& optionSet : uses.optionSets) {
        const std::string path = CustomOptionsFiles::instance().getFilePath(optionSet);
        // A set that cannot be found and one that is there but cannot be read get different
        // messages, hence the check before the reading.
        if (path.empty() || !fs::isRegularFile(path))
            return tell(ErrorKeys::kOpenCustomOptErr);
        const std::optional<std::string> set = readCarried(path);
        if (!set)
            return tell(ErrorKeys::kReadCustomOptionErr);
        image += ExportFileLayout::section(makeExportSectionHeader(type::kCustomOptionSet, 1, macRomanName(optionSet),
                                               static_cast<std::uint32_t>(set->size())),
            *set);
    }
    // Text sets are added after the option sets. If one cannot be packed the method returns before
    // writeExport, so no export file lacking a used set is written.
    for (const std::string& textSet : uses.textSets) {
        const std::string folder = DataFolder::setPathIn(uses.drillTextFolder, textSet, "/");
        if (folder.empty())
            return tell(ErrorKeys::kTemporaryFileErr);
        const std::optional<std::string> section = setSection(type::kDrillTextSet, folder);
        if (!section)
            return false;
        image += *section;
    }
    return writeExport(exportPath, image);
}

bool ImportExport::importCustomOptionSet(const std::string& exportPath, const std::string& newSetFile)
{
    std::string file;
    const std::optional<std::vector<ExportSection>> sections = readSections(exportPath, file);
    if (!sections)
        return false;
    if (sections->empty() || !type::isCustomOptionSet(sections->front().header.type))
        return tell(ErrorKeys::kCustomOptImportErr);
    // The body goes to the path the caller chose, whatever name the header holds.
    if (newSetFile.empty() || !SetInstaller::writeUnlessSame(newSetFile, sections->front().body))
        return tell(ErrorKeys::kCustomOptSetCreateErr);
    return true;
}

bool ImportExport::importDrillTextSet(
    const std::string& exportPath, const std::string& setName, const std::string& drillTextFolder)
{
    return importFolderSet(exportPath, setName, drillTextFolder, true);
}

bool ImportExport::importCompTestSet(
    const std::string& exportPath, const std::string& setName, const std::string& testsFolder)
{
    return importFolderSet(exportPath, setName, testsFolder, false);
}

bool ImportExport::importDrillSet(
    const std::string& exportPath, const std::string& newSetFile, const std::string& drillTextFolder)
{
    std::string file;
    const std::optional<std::vector<ExportSection>> sections = readSections(exportPath, file);
    if (!sections)
        return false;
    if (sections->empty() || !type::isDrillSet(sections->front().header.type))
        return tell(ErrorKeys::kDrillImportFileErr);

    // Every carried set is checked before the first is written.
    struct OptionSet {
        std::string name;
        std::string_view body;
    };
    struct TextSet {
        std::string name;
        std::vector<SetInstaller::SetFile> files;
    };
    std::vector<OptionSet> optionSets;
    std::vector<TextSet> textSets;
    const std::string optionFolder = optionSetsFolder();
    // Starts at 1 because section 0 is the drill set, which is written separately below.
    for (std::size_t i = 1; i < sections->size(); ++i) {
        const ExportSection& section = (*sections)[i];
        const std::optional<std::string> name = sectionSetName(section.header);
        // The folder is tested before the name, so a missing folder is reported as a failure to
        // create the set and not as a bad file format.
        if (type::isCustomOptionSet(section.header.type)
            && (optionFolder.empty() || !fs::isRealDirectory(optionFolder)))
            return tell(ErrorKeys::kCustomOptSetCreateErr);
        if (section.header.type == type::kDrillTextSet
            && (drillTextFolder.empty() || !fs::isRealDirectory(drillTextFolder)))
            return tell(ErrorKeys::kFileCreateErr);
        if (type::isCustomOptionSet(section.header.type) && name
            && !DataFolder::setPathIn(optionFolder, *name, kSetFileSuffix).empty()) {
            optionSets.push_back({*name, section.body});
            continue;
        }
        if (section.header.type == type::kDrillTextSet && name
            && !DataFolder::setPathIn(drillTextFolder, *name, "/").empty()) {
            // True asks for .txt files only. When a record is refused, control falls through to
            // the format error at the end of the loop.
            std::optional<std::vector<SetInstaller::SetFile>> files = sectionFiles(section, true);
            if (files) {
                textSets.push_back({*name, std::move(*files)});
                continue;
            }
        }
        // Reached by a section that no branch above accepted: a bad name, a bad record or a type
        // that may not follow, such as a second drill set of type 22.
        return tell(ErrorKeys::kImportFileFormatErr);
    }

    // Writing starts here, with the drill set, then the option sets, then the text sets. The first
    // failure ends the import, and what was written before it stays in place.
    if (newSetFile.empty() || !SetInstaller::writeUnlessSame(newSetFile, sections->front().body))
        return tell(ErrorKeys::kDrillSetCreateErr);
    for (const OptionSet& set : optionSets)
        if (!SetInstaller::installFile(optionFolder, set.name, kSetFileSuffix, set.body))
            return tell(ErrorKeys::kCustomOptSetWriteErr);
    for (const TextSet& set : textSets)
        if (!installFolderSet(drillTextFolder, set.name, set.files))
            return false;
    return true;
}

// Only looks and reports; no set is written. The result says whether the file could be examined,
// and exists says whether a set would be replaced, so report and exists count only when the result
// is true.
bool ImportExport::checkForExistingSets(
    const std::string& exportPath, const std::string& drillTextFolder, std::string& report, bool& exists)
{
    report.clear();
    exists = false;
    std::string file;
    const std::optional<std::vector<ExportSection>> sections = readSections(exportPath, file);
    if (!sections)
        return false;
    if (sections->empty() || !type::isDrillSet(sections->front().header.type))
        return tell(ErrorKeys::kDrillImportFileErr);

    // A missing folder holds no set to replace.
    LumCat optionSets;
    if (const std::string folder = optionSetsFolder(); !folder.empty())
        optionSets.generateFileList(folder, "db", true);
    LumCat textSets;
    if (!drillTextFolder.empty())
        textSets.generateDirectoryList(drillTextFolder);
    bool optionHeading = false;
    bool textHeading = false;
    bool full = false;
    for (std::size_t i = 1; i < sections->size(); ++i) {
        const ExportSectionHeader& header = (*sections)[i].header;
        const bool optionSet = type::isCustomOptionSet(header.type);
        // The older option set number 30 is accepted like 20, but any type other than an option
        // set or a drill text set fails the whole check, as it does in importDrillSet.
        if (!optionSet && header.type != type::kDrillTextSet)
            return tell(ErrorKeys::kImportFileFormatErr);
        const std::optional<std::string> name = sectionSetName(header);
        if (!name)
            return tell(ErrorKeys::kImportFileFormatErr);
        const LumCat& catalog = optionSet ? optionSets : textSets;
        const int index = catalog.indexOfEqualString(*name);
        if (index < 0)
            continue;
        // Set before the report is touched, so it is true even for a set whose line no longer
        // fits.
        exists = true;
        bool& heading = optionSet ? optionHeading : textHeading;
        // The first match of a kind brings its heading along in the same piece, so a heading is
        // not left without a name under it. With option sets "Abc" and "De" the pieces are 20 + 7
        // = 27 and 6 bytes.
        std::string lines = heading ? std::string() : std::string(optionSet ? kOptionSetsHeading : kTextSetsHeading);
        lines += kReportIndent + catalog.getStringAtIndex(index) + "\r";
        // Once a piece does not fit, full stays true and later, shorter ones are not tried;
        // otherwise the report would have gaps. The loop still goes on, so that the remaining
        // headers are checked.
        if (!full && appendLine(report, lines))
            heading = true;
        else
            full = true; // the report ends at its last whole line
    }
    return true;
}
