/*
 * Keeps the bookmarks in two forms: mContents has the file's entries as read, mBookMarks only
 * those that parse as bookmarks. Changes are made to mContents and refresh() then rebuilds
 * mBookMarks, which keeps the two in step and lets unreadable entries survive a save. The path and
 * name lists are snapshots: initPathList() fills one, initFileListFromPath() fills the other and
 * sets the current path that lookups and removals by index work on. Removals stay in memory until
 * the next save, including the one add() makes.
 */
#include "reading/stores/BookMarks.h"

#include "core/files/ObjUtils.h"
#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "platform/text/PropertyList.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

using platform::PlistValue;
using Rules = StoredFileRules;

// A missing file is an empty list until the first bookmark; a damaged one is kept aside and
// reported, like every settings file; a failed save is told each time, since it loses the
// bookmark the user just named.
constexpr StoredFileRules kBookMarksFileRules {
    .whenAbsent = Rules::WhenAbsent::KeepAbsent,
    .whenEmpty = Rules::WhenEmpty::Damaged,
    .maxBytes = kPropertyListMaxBytes,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::ReplacedByTheNextSave,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::ToldEveryTime,
    .naming = Rules::Naming::ByPath,
    .damagedKeptKey = ErrorKeys::kSettingsFileDamaged,
    .damagedNotKeptKey = ErrorKeys::kSettingsFileDamagedNotKept,
    .saveFailedKey = ErrorKeys::kSettingsSaveErr,
};

constexpr const char* kRootKey = "BookMarks";

// A stored position: decimal digits, an optional sign; nothing for any other text.
std::optional<std::int32_t> storedPosition(const std::string& text)
{
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12x" is refused, as is a number too large for 32 bits;
    // "-5" parses and becomes 0 below.
    if (error != std::errc() || stop != end || text.empty())
        return std::nullopt;
    return std::max<std::int32_t>(value, 0);
}

std::optional<BookMark> storedBookMark(const PlistValue& entry)
{
    const PlistValue* name = entry.find("Name");
    const PlistValue* path = entry.find("Path");
    const PlistValue* position = entry.find("Position");
    // All three values must be strings; one missing or of another type makes the entry no
    // bookmark, and the caller then keeps it without a mark.
    if (!name || !name->isString() || !path || !path->isString() || !position || !position->isString())
        return std::nullopt;
    if (name->toString().empty() || path->toString().empty())
        return std::nullopt;
    const std::optional<std::int32_t> offset = storedPosition(position->toString());
    if (!offset)
        return std::nullopt;
    return BookMark {name->toString(), path->toString(), *offset};
}

PlistValue storedEntry(const BookMark& m)
{
    // The position is written as text because storedBookMark() accepts nothing but a string there.
    return PlistValue(PlistValue::Dict {{"Name", PlistValue(m.name)}, {"Path", PlistValue(m.path)},
        {"Position", PlistValue(std::to_string(m.position))}});
}

StoredFile<BookMarks::Contents>::Format bookMarksFormat()
{
    // The three functions read the bytes, write them, and make the empty contents. Reading answers
    // nothing when the root is not a dictionary or has no array under the root key.
    return {
        [](const std::string& bytes) -> std::optional<BookMarks::Contents> {
            platform::PlistReadResult read = platform::parsePropertyList(bytes);
            if (!read.ok() || !read.value.isDict())
                return std::nullopt;
            const PlistValue* entries = read.value.find(kRootKey);
            if (entries == nullptr || !entries->isArray())
                return std::nullopt;
            BookMarks::Contents contents;
            // The entry is copied as it stands beside its parsed mark, so one that yields no mark
            // still keeps its place.
            for (const PlistValue& entry : entries->array())
                contents.entries.push_back({entry, storedBookMark(entry)});
            // The entries must be copied before this move, since the array pointer leads into the
            // value being moved from. The list is then erased from the root so that it is held
            // once; the writer puts it back under the same key.
            contents.root = std::move(read.value.dict());
            contents.root.erase(kRootKey);
            return contents;
        },
        [](const BookMarks::Contents& contents) {
            PlistValue::Array entries;
            entries.reserve(contents.entries.size());
            for (const BookMarks::Entry& entry : contents.entries)
                entries.push_back(entry.stored);
            PlistValue::Dict root = contents.root;
            root[kRootKey] = PlistValue(std::move(entries));
            return platform::serializePropertyList(PlistValue(std::move(root)));
        },
        [] { return BookMarks::Contents(); },
    };
}

} // namespace

BookMarks BookMarks::forCurrentUser()
{
    return BookMarks(
        [] { return ObjUtils::userFolderPath(LumAdmin::instance().userName()); }, AlertStoreReporter::instance());
}

BookMarks::BookMarks(FolderSource userFolder, StoreReporter& reporter)
    : mUserFolder(std::move(userFolder))
    , mFile(bookMarksFormat(), kBookMarksFileRules, reporter)
{
    // With no folder nothing is loaded and the list starts empty.
    if (const std::string file = path(); !file.empty())
        mContents = mFile.load(file).value;
    refresh();
}

// Positions in mBookMarks may shift here, while mPaths and mNames stay as they were until their
// init methods run again.
void BookMarks::refresh()
{
    mBookMarks.clear();
    for (const Entry& entry : mContents.entries)
        if (entry.mark)
            mBookMarks.push_back(*entry.mark);
}

std::size_t BookMarks::entryOf(int markIndex) const
{
    int seen = -1;
    // The count rises only at entries with a mark. For mark, non-mark, mark, index 1 is reached at
    // entry 2; an index with no match gives the size of the list.
    for (std::size_t i = 0; i < mContents.entries.size(); ++i)
        if (mContents.entries[i].mark && ++seen == markIndex)
            return i;
    return mContents.entries.size();
}

std::string BookMarks::path() const
{
    const std::string folder = mUserFolder();
    // The name is joined without a separator, so the folder has to end with one. It is asked for
    // at each call, not remembered.
    return folder.empty() ? std::string() : folder + "bookmarks";
}

bool BookMarks::isDuplicateName(const std::string& name, const std::string& filePath) const
{
    return std::any_of(mBookMarks.begin(), mBookMarks.end(),
        [&](const BookMark& m) { return m.path == filePath && LumStringList::equalIgnoringCase(m.name, name); });
}

BookMarks::AddResult BookMarks::add(const std::string& name, const std::string& filePath, std::int32_t position)
{
    if (name.empty())
        return AddResult::BlankName;
    if (isDuplicateName(name, filePath))
        return AddResult::DuplicateName;
    // The file is checked last, so a blank or taken name is answered first even when the file is
    // gone.
    if (filePath.empty() || !platform::fs::isRegularFile(filePath))
        return AddResult::NotAFile;
    const BookMark mark {name, filePath, std::max<std::int32_t>(position, 0)};
    mContents.entries.push_back({storedEntry(mark), mark});
    // The save writes all of mContents, so removals still waiting are written along with the new
    // bookmark. mBookMarks is refreshed only after success, so a failure has just the entry to
    // take back.
    if (!saveChanges()) {
        mContents.entries.pop_back(); // held only as long as the file holds it
        return AddResult::NotSaved;
    }
    refresh();
    return AddResult::Added;
}

bool BookMarks::saveChanges()
{
    const std::string file = path();
    // An empty path counts as a failed save, and the file object is not called.
    return !file.empty() && mFile.save(file, mContents) == StoredFileSave::Saved;
}

void BookMarks::initPathList()
{
    mPaths.clear();
    for (const BookMark& m : mBookMarks) {
        if (std::find(mPaths.begin(), mPaths.end(), m.path) == mPaths.end())
            mPaths.push_back(m.path);
    }
}

std::string BookMarks::pathListAtIndex(int index) const
{
    return index < 0 || index >= pathListCount() ? std::string() : mPaths[static_cast<std::size_t>(index)];
}

void BookMarks::initFileListFromPath(const std::string& filePath)
{
    mCurrentPath = filePath;
    mNames.clear();
    for (const BookMark& m : mBookMarks) {
        if (m.path == filePath)
            mNames.push_back(m.name);
    }
}

std::string BookMarks::bookMarkListForCurrentPathAtIndex(int index) const
{
    return index < 0 || index >= bookMarkCountForCurrentPath() ? std::string()
                                                               : mNames[static_cast<std::size_t>(index)];
}

// The lookup goes by name, not by row, because mNames stays unchanged after a removal. With names
// A and B, once A is removed row 0 gives -1 and row 1 still finds B.
int BookMarks::indexInCurrentPath(int nameIndex) const
{
    if (nameIndex < 0 || nameIndex >= bookMarkCountForCurrentPath())
        return -1;
    const std::string& name = mNames[static_cast<std::size_t>(nameIndex)];
    const auto found = std::find_if(mBookMarks.begin(), mBookMarks.end(),
        [&](const BookMark& m) { return m.path == mCurrentPath && LumStringList::equalIgnoringCase(m.name, name); });
    return found == mBookMarks.end() ? -1 : static_cast<int>(found - mBookMarks.begin());
}

std::int32_t BookMarks::positionForCurrentPathAtIndex(int index) const
{
    const int found = indexInCurrentPath(index);
    return found < 0 ? -1 : mBookMarks[static_cast<std::size_t>(found)].position;
}

void BookMarks::removeBookmarksForCurrentPath()
{
    // Entries without a mark are tested first and stay, whatever path they may contain.
    std::erase_if(mContents.entries, [&](const Entry& e) { return e.mark && e.mark->path == mCurrentPath; });
    refresh();
}

void BookMarks::removeBookmarkForCurrentPathAtIndex(int index)
{
    if (const int found = indexInCurrentPath(index); found >= 0) {
        // The index found counts bookmarks only, so entryOf() turns it into a place among all
        // entries; erasing by the bare index could hit an entry that is no bookmark.
        mContents.entries.erase(mContents.entries.begin() + static_cast<std::ptrdiff_t>(entryOf(found)));
        refresh();
    }
}

std::int32_t BookMarks::clampedToText(std::int32_t position, std::int64_t textLength)
{
    if (position < 0 || textLength <= 0)
        return 0;
    // In a text of 400 bytes a position of 1000 becomes 400 and 250 stays 250. The comparison is
    // made in 64 bits, so a long text's length is not cut short.
    return position > textLength ? static_cast<std::int32_t>(std::min<std::int64_t>(textLength, INT32_MAX)) : position;
}
