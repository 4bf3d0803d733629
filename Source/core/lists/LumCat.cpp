/*
 * Builds a sorted catalog of a folder's entries and answers lookups on it. Both generate methods
 * read the folder, filter its entries into temporary name and path lists, and pass these to
 * setSorted, which fills the two member arrays. Those arrays run in parallel: index i must mean
 * the same entry in both, so each change has to touch both. Name lookups return an index that the
 * other methods accept, with -1 falling through as an invalid one.
 */
#include "core/lists/LumCat.h"

#include "core/lists/ListSupport.h"
#include "core/lists/LumStringList.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <algorithm>
#include <cstring>
#include <numeric>

using listsupport::emptyText;
using listsupport::endsWith;
using listsupport::validIndex;

namespace {

std::string childPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace

LumCat::~LumCat() = default;

bool LumCat::generateFileList(const std::string& folder, const std::optional<std::string>& suffix, bool removeSuffix)
{
    // Cleared before the folder is read, so a failure leaves an empty catalog and not the previous
    // folder's entries.
    m_pStringArray.clear();
    m_pFSRefArray.clear();
    const auto entries = platform::fs::list(folder);
    if (!entries)
        return false;

    const bool hasSuffix = suffix && !suffix->empty();
    // The dot belongs to the test: "xdb" is no "db" file.
    const std::string dotSuffix = hasSuffix ? "." + *suffix : std::string();
    std::vector<std::string> names;
    std::vector<std::string> paths;
    for (const auto& entry : *entries) {
        const std::string& name = entry.name;
        if (name.empty() || name.front() == '.')
            continue;
        if (hasSuffix && !endsWith(name, dotSuffix))
            continue;
        std::string listed = name;
        // Only the listed name is shortened; the path below still uses the full one. With suffix
        // "db", "a.db" is listed as "a" and its path ends in "a.db".
        if (hasSuffix && removeSuffix)
            listed.resize(name.size() - dotSuffix.size());
        if (listed.empty())
            continue;
        names.push_back(std::move(listed));
        paths.push_back(childPath(folder, name));
    }
    setSorted(std::move(names), std::move(paths));
    return true;
}

bool LumCat::generateDirectoryList(const std::string& folder)
{
    m_pStringArray.clear();
    m_pFSRefArray.clear();
    const auto entries = platform::fs::list(folder);
    if (!entries)
        return false;

    std::vector<std::string> names;
    std::vector<std::string> paths;
    for (const auto& entry : *entries) {
        // This flag is the only filter here: names beginning with a dot are kept, unlike in
        // generateFileList.
        if (!entry.isDirectory)
            continue;
        names.push_back(entry.name);
        paths.push_back(childPath(folder, entry.name));
    }
    setSorted(std::move(names), std::move(paths));
    return true;
}

// Sorts a list of indexes instead of the names, so that one order can be applied to both arrays.
// The arguments must have equal length, and the members must already be empty because entries are
// appended.
void LumCat::setSorted(std::vector<std::string> names, std::vector<std::string> paths)
{
    // The host yields folder entries in no defined order; the choosers expect ascending
    // names ignoring case.
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t {0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (names[a] != names[b])
            return LumStringList::lessIgnoringCase(names[a], names[b]);
        // Identical names fall back to their paths, which keeps the order independent of how the
        // host listed them.
        return paths[a] < paths[b];
    });
    m_pStringArray.reserve(order.size());
    m_pFSRefArray.reserve(order.size());
    for (std::size_t i : order) {
        // Each index occurs once in order, so no string is moved from twice.
        m_pStringArray.push_back(std::move(names[i]));
        m_pFSRefArray.push_back(std::move(paths[i]));
    }
}

int LumCat::count() const
{
    return static_cast<int>(m_pStringArray.size());
}

const std::string& LumCat::getStringAtIndex(int index) const
{
    return validIndex(index, m_pStringArray.size()) ? m_pStringArray[static_cast<std::size_t>(index)] : emptyText();
}

bool LumCat::getCString(char* buffer, std::size_t maxLength, int index) const
{
    if (!buffer || maxLength == 0)
        return false;
    // Set before the checks that follow, so a bad index or a failed conversion still leaves a
    // terminated empty string.
    buffer[0] = '\0';
    if (!validIndex(index, m_pStringArray.size()))
        return false;
    const auto macRoman = platform::utf8ToMacRoman(m_pStringArray[static_cast<std::size_t>(index)]);
    // Equality is refused too, since the terminator needs a byte: a maxLength of 8 holds at most 7
    // bytes of name.
    if (!macRoman || macRoman->size() >= maxLength)
        return false;
    std::memcpy(buffer, macRoman->bytes().data(), macRoman->size());
    buffer[macRoman->size()] = '\0';
    return true;
}

// The reference points into the catalog and lasts only until the list is regenerated or entries
// are deleted.
const std::string& LumCat::getFSRefAtIndex(int index) const
{
    return validIndex(index, m_pFSRefArray.size()) ? m_pFSRefArray[static_cast<std::size_t>(index)] : emptyText();
}

bool LumCat::isDuplicate(const std::string& name) const
{
    return indexOfEqualString(name) >= 0;
}

bool LumCat::isDuplicateCString(const char* cString) const
{
    if (!cString)
        return false;
    return std::any_of(m_pStringArray.begin(), m_pStringArray.end(), [&](const std::string& s) {
        const auto macRoman = platform::utf8ToMacRoman(s);
        // A name with no Mac Roman form cannot match and is passed over.
        return macRoman && macRoman->bytes() == cString;
    });
}

int LumCat::indexOfEqualString(const std::string& name) const
{
    const auto found = std::find_if(m_pStringArray.begin(), m_pStringArray.end(),
        [&](const std::string& s) { return LumStringList::equalIgnoringCase(s, name); });
    return found == m_pStringArray.end() ? -1 : static_cast<int>(found - m_pStringArray.begin());
}

bool LumCat::deleteItemAtIndex(int index)
{
    if (!validIndex(index, m_pStringArray.size()))
        return false;
    m_pStringArray.erase(m_pStringArray.begin() + index);
    // Removed together with the name; otherwise later names would be paired with the wrong paths.
    m_pFSRefArray.erase(m_pFSRefArray.begin() + index);
    return true;
}

void LumCat::deleteItemWithName(const std::string& name)
{
    // An absent name gives -1, which deleteItemAtIndex rejects without changing anything.
    deleteItemAtIndex(indexOfEqualString(name));
}
