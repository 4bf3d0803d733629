/*
 * Turns the readable training sources into the folder tree the program reads. build empties and
 * remakes the three output folders, writes the drill texts set by set, sends option and drill
 * sources through one shared parse and encode step, and ends with the manifest. One problem list
 * is handed through all of it, and after the folders stand a failure is noted while work goes on,
 * so a single run reports as much as it can. setFileName and the manifest draw on the same hidden
 * set table, which keeps file names and manifest in step.
 */
#include "tools/TrainingContent.h"

#include "core/control/HiddenVoiceSets.h"
#include "core/lists/ListSupport.h"
#include "core/users/NameCheck.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "tools/ContentSources.h"
#include "tools/DrillSetSource.h"
#include "tools/OptionSetSource.h"

#include <algorithm>

namespace fs = platform::fs;
using listsupport::endsWith;

namespace {

constexpr const char* kTextFolder = "DrillText";
constexpr const char* kOptionFolder = "CustomOptions3";
constexpr const char* kDrillFolder = "Drills3";

// The visible entries of a source folder, sorted; folders or files as asked, files without
// their ".txt".
std::vector<std::string> sourceNames(const std::string& folder, bool folders, std::vector<std::string>& problems)
{
    std::vector<std::string> names;
    for (const auto& name :
        visibleSourceEntries(folder, folders, folders ? "not a set folder" : "not a set source", problems)) {
        // Tested before the cut below, so the 4 bytes taken off are exactly ".txt": "#Intro.txt"
        // becomes "#Intro". Other files are reported and left out.
        if (!folders && !endsWith(name, ".txt"))
            problems.push_back(folder + "/" + name + ": not a .txt source");
        else
            names.push_back(folders ? name : name.substr(0, name.size() - 4));
    }
    return names;
}

// Turns a failed write into an entry in problems. build ignores the result and goes on with the
// next file.
bool writeInto(const std::string& path, const std::string& bytes, std::vector<std::string>& problems)
{
    if (fs::writeFileAtomically(path, bytes) == platform::kNoErr)
        return true;
    problems.push_back(path + ": cannot be written");
    return false;
}

// Only reports: the set is still built, and the entry in problems is what marks the run as failed.
void checkSetName(const std::string& where, const std::string& set, std::vector<std::string>& problems)
{
    if (!isValidPathName(set, kMaxSetNameBytes) || set.front() != '#')
        problems.push_back(where + ": \"" + set + "\" is not a built-in set name (\"#\" first, at most 80 bytes)");
}

} // namespace

std::string TrainingContent::setFileName(const std::string& folder, const std::string& setName)
{
    const std::string visible = setName + ".db";
    // Folder and visible name must both match, so a set of the same name in another folder keeps
    // its plain "<set>.db".
    for (const HiddenVoiceSet& hidden : hiddenVoiceSets())
        if (folder == hidden.folder && visible == hidden.visible)
            return hidden.hidden;
    return visible;
}

std::vector<std::string> TrainingContent::build(const std::string& contentFolder, const std::string& outputFolder)
{
    std::vector<std::string> problems;
    for (const char* folder : {kTextFolder, kOptionFolder, kDrillFolder}) {
        // Removed first, so that output of a source that no longer exists does not stay behind.
        // This happens before any source is read, so even a run that ends with problems has
        // replaced the old output.
        fs::removeTree(outputFolder + "/" + folder);
        if (!fs::createFolders(outputFolder + "/" + folder)) {
            problems.push_back(outputFolder + "/" + folder + ": cannot be made");
            return problems;
        }
    }

    const std::string texts = contentFolder + "/" + kTextSources;
    for (const std::string& set : sourceNames(texts, true, problems)) {
        checkSetName(texts + "/" + set, set, problems);
        ContentSources sources = loadDrillTextSetSources(texts + "/" + set);
        for (const std::string& p : sources.problems)
            problems.push_back(texts + "/" + set + "/" + p);
        const std::string target = outputFolder + "/" + kTextFolder + "/" + set;
        if (!fs::createFolders(target)) {
            problems.push_back(target + ": cannot be made");
            // Without its folder none of this set's files could be written, so one problem stands
            // for them all and the next set is tried.
            continue;
        }
        // Entry names are Mac Roman while paths here are UTF-8, so the name is converted; the
        // content is written byte for byte.
        for (const PackageEntry& entry : sources.entries)
            writeInto(target + "/" + platform::macRomanToUtf8(entry.name), entry.content, problems);
    }

    // Each option set and drill set source becomes one set file.
    auto buildSets = [&](const char* sources, const char* folder, auto parse, auto encode) {
        // parse must answer an object with a problems list, and encode must turn that object into
        // the bytes of the set file.
        const std::string from = contentFolder + "/" + sources;
        for (const std::string& set : sourceNames(from, false, problems)) {
            const std::string where = from + "/" + set + ".txt";
            checkSetName(where, set, problems);
            auto source = fs::readFile(where);
            // An unreadable file is parsed as empty text, so that there is an object to carry the
            // "cannot be read" problem through the same reporting as the parser's own.
            auto parsed = parse(source ? *source : std::string());
            if (!source)
                parsed.problems.push_back("cannot be read");
            for (const std::string& p : parsed.problems)
                problems.push_back(where + ": " + p);
            writeInto(outputFolder + "/" + folder + "/" + setFileName(folder, set), encode(parsed), problems);
        }
    };
    buildSets(kOptionSources, kOptionFolder, OptionSetSource::parse,
        [](const OptionSetSource& parsed) { return OptionSetSource::encodeSetFile(parsed.options); });
    buildSets(kDrillSources, kDrillFolder, DrillSetSource::parse,
        [](const DrillSetSource& parsed) { return DrillSetSource::encodeSetFile(parsed.drills); });

    // Written from the whole table, whether or not a source for each hidden set was found. Each
    // line reads folder/hidden=visible.
    std::string manifest;
    for (const HiddenVoiceSet& hidden : hiddenVoiceSets())
        manifest += std::string(hidden.folder) + "/" + hidden.hidden + "=" + hidden.visible + "\n";
    writeInto(outputFolder + "/" + kHiddenSetsManifest, manifest, problems);
    return problems;
}
