/*
 * Keeps a sorted list of a folder's visible entries, each holding a display name and a full path
 * in one Entry. generateListWithPath builds a new list aside and installs it at the end; the
 * lookups, removals, onlyKeep and sortWithArray then work on that list in memory, without touching
 * the disk. Name lookups ignore case, whereas onlyKeep and sortWithArray need exact names.
 */
#include "core/lists/LumFileList.h"

#include "core/lists/ListSupport.h"
#include "core/lists/LumStringList.h"
#include "platform/files/FileSystem.h"

#include <algorithm>

using listsupport::emptyText;
using listsupport::endsWith;
using listsupport::validIndex;

namespace {

// Cuts at the last dot, so "a.tar.gz" gives "a.tar". A name whose only dot comes first is kept
// whole, as cutting it would leave nothing.
std::string withoutExtension(const std::string& name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return name;
    return name.substr(0, dot);
}

} // namespace

bool LumFileList::generateListWithPath(
    const std::string& folderPath, const std::optional<std::string>& suffix, bool removeSuffix)
{
    const auto entries = platform::fs::list(folderPath);
    // An unreadable or empty folder leaves the earlier list in place. A folder whose entries are
    // all filtered out is different: the list becomes empty and the answer is true.
    if (!entries || entries->empty())
        return false;

    const std::string folder = !folderPath.empty() && folderPath.back() == '/' ? folderPath : folderPath + "/";
    const bool hasSuffix = suffix && !suffix->empty();
    std::vector<Entry> listed;
    for (const auto& entry : *entries) {
        const std::string& name = entry.name;
        if (name.empty() || name.front() == '.')
            continue;
        // The suffix is compared as given, with no dot added: "db" also accepts "xdb", while ".db"
        // does not.
        if (hasSuffix && !endsWith(name, *suffix))
            continue;
        // removeSuffix drops whatever follows the last dot, even when no suffix was asked for.
        listed.push_back(Entry {removeSuffix ? withoutExtension(name) : name, folder + name});
    }
    // The host yields folder entries in no defined order; the choosers expect ascending
    // names ignoring case.
    std::sort(listed.begin(), listed.end(), [](const Entry& a, const Entry& b) {
        if (a.name != b.name)
            return LumStringList::lessIgnoringCase(a.name, b.name);
        // Dropping extensions can make names equal: "a.txt" and "a.pdf" both become "a", and the
        // path then puts the pdf first.
        return a.path < b.path;
    });
    mFileList = std::move(listed);
    return true;
}

bool LumFileList::generateDirectoryListAtPath(const std::string& folderPath)
{
    return generateListWithPath(folderPath, std::nullopt, false);
}

int LumFileList::count() const
{
    return static_cast<int>(mFileList.size());
}

const std::string& LumFileList::fileNameAtIndex(int index) const
{
    return validIndex(index, mFileList.size()) ? mFileList[static_cast<std::size_t>(index)].name : emptyText();
}

const std::string& LumFileList::filePathAtIndex(int index) const
{
    return validIndex(index, mFileList.size()) ? mFileList[static_cast<std::size_t>(index)].path : emptyText();
}

int LumFileList::indexOfEqualString(const std::string& name) const
{
    const auto found = std::find_if(mFileList.begin(), mFileList.end(),
        [&](const Entry& e) { return LumStringList::equalIgnoringCase(e.name, name); });
    return found == mFileList.end() ? -1 : static_cast<int>(found - mFileList.begin());
}

void LumFileList::removeItemAtIndex(int index)
{
    // The check also absorbs the -1 that removeItemWithName passes on for an absent name.
    if (validIndex(index, mFileList.size()))
        mFileList.erase(mFileList.begin() + index);
}

void LumFileList::removeItemWithName(const std::string& name)
{
    removeItemAtIndex(indexOfEqualString(name));
}

void LumFileList::onlyKeep(const std::vector<std::string>& names)
{
    std::erase_if(
        mFileList, [&](const Entry& e) { return std::find(names.begin(), names.end(), e.name) == names.end(); });
}

// Rebuilds the list in the order of names. Entries not mentioned are dropped, names without an
// entry are ignored, and a name given twice appears twice, which is why entries are copied and not
// moved.
void LumFileList::sortWithArray(const std::vector<std::string>& names)
{
    std::vector<Entry> sorted;
    for (const std::string& name : names) {
        for (const Entry& e : mFileList) {
            if (e.name == name)
                sorted.push_back(e);
        }
    }
    mFileList = std::move(sorted);
}
