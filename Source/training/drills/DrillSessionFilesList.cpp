/*
 * Holds one drill set in memory as a list of drills sorted by name, and reads and writes its file.
 * The constructor loads the file at once; the editing methods then change only the list, and no
 * edit reaches the disk until saveToFile writes the whole set again. Drills are addressed by
 * index, and adding one sorts the list, so an index taken before an addition or removal may point
 * to another drill afterwards. The edits keep a header's session count equal to its number of
 * sessions.
 */
#include "training/drills/DrillSessionFilesList.h"
#include "core/messages/ErrorKeys.h"

#include "core/messages/LumAlert.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/settings/StoredFileRules.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "training/drills/DrillSessionFiles.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace fs = platform::fs;

namespace {

// The alternate code the file-system alerts of the drill set files fall back to.
constexpr std::int32_t kSetFileAlternateErr = 256;
// Longest name a search compares.
constexpr std::size_t kMaxSearchedNameBytes = 254;

using Rules = StoredFileRules;

// A set's file is made by the set commands, never by a save. An empty file is a set without
// drills. Damaged, and set aside: anything but a regular file, one over the limit, one that
// cannot be read, and one that is not whole drills. A damaged file that cannot be moved is
// never replaced: every save is refused until it is repaired or removed. A failed save is told
// each time with the file system's code, since it loses the edits of a whole editor run.
constexpr StoredFileRules kDrillSetRules {
    .whenAbsent = Rules::WhenAbsent::KeepAbsent,
    .whenEmpty = Rules::WhenEmpty::Decode,
    .maxBytes = DrillSessionFilesList::kMaxSetFileBytes,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::NeverReplaced,
    .saving = Rules::Saving::OnlyReplacesAnExistingFile,
    .saveFailures = Rules::SaveFailures::NotTold,
    .naming = Rules::Naming::ByOwner,
    .damagedKeptKey = ErrorKeys::kDrillSetDamaged,
    .damagedNotKeptKey = ErrorKeys::kDrillSetDamagedNotKept,
    .saveFailedKey = nullptr,
};

void reportNotFound(const std::string& setName)
{
    LumAlert::message("The Drill \"" + setName + "\" was not found.", 0, 0);
}

/// True when a name field of the stored image holds its terminator.
bool terminated(std::string_view image, std::size_t offset, std::size_t size)
{
    return image.substr(offset, size).find('\0') != std::string_view::npos;
}

/// The name as a drill header keeps it; nothing when it cannot be one.
std::optional<platform::MacRomanText> storedDrillName(const std::string& utf8Name)
{
    const std::optional<platform::MacRomanText> name = platform::utf8ToMacRoman(utf8Name);
    // The limit counts Mac Roman bytes after conversion, so 79 accented letters fit although their
    // UTF-8 form is longer. A zero byte is refused because it would end the stored name early.
    if (!name || name->empty() || name->size() > kMaxDrillNameBytes || name->bytes().find('\0') != std::string::npos)
        return std::nullopt;
    return name;
}

unsigned char folded(unsigned char c)
{
    // Only A to Z are folded; accented Mac Roman letters keep their byte values, so their two
    // cases stay apart.
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

} // namespace

DrillSessionFilesList::DrillSessionFilesList(std::string setName)
    : m_setName(std::move(setName))
    , mPolicy(kDrillSetRules, AlertStoreReporter::instance(), m_setName)
{
    // Loading may put up alerts, so merely constructing a list for a missing set already tells the
    // user.
    load();
}

void DrillSessionFilesList::load()
{
    m_pDrillListArray.clear();
    const std::string path = DrillSessionFiles::getFilePath(m_setName);
    if (path.empty()) {
        mLoadStatus = LoadStatus::Missing;
        reportNotFound(m_setName);
        return;
    }
    mPolicy.lookAfresh(path);
    const StoredFilePolicy::Reading reading = mPolicy.read(path);
    if (reading.contents == StoredFilePolicy::Contents::NoFile) {
        mLoadStatus = LoadStatus::Missing;
        reportNotFound(m_setName);
        return;
    }
    // Decoded into a local list, so a file that fails halfway leaves the member list empty rather
    // than partly filled.
    std::vector<DrillEntry> drills;
    if (reading.contents == StoredFilePolicy::Contents::Damaged || !decodeDrills(reading.bytes, drills)) {
        mLoadStatus = LoadStatus::Damaged;
        // Kept aside before anything is written: the set goes on empty in a file of its own,
        // so that no save of it ever lands on the damaged drills.
        if (mPolicy.dealWithDamaged(path) == StoredFilePolicy::Damage::SetAside)
            (void)mPolicy.write(path, std::string(), true);
        return;
    }
    m_pDrillListArray = std::move(drills);
    mLoadStatus = LoadStatus::Loaded;
    // The order in the file is not relied on.
    sort();
}

bool DrillSessionFilesList::decodeDrills(std::string_view bytes, std::vector<DrillEntry>& drills)
{
    // Each round reads one header with its sessions and moves pos past them. The records must end
    // exactly at the last byte: a remainder too short for a header makes the whole file damaged,
    // while no bytes at all decode to a set without drills.
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (bytes.size() - pos < kDrillRecSize || !terminated(bytes, pos, sizeof(DrillRec::name)))
            return false;
        DrillEntry entry;
        entry.header = decodeDrillRec(bytes.substr(pos, kDrillRecSize));
        pos += kDrillRecSize;
        // Checked before the cast below, where -1 would become a huge count.
        if (entry.header.sessionCount < 0)
            return false;
        const auto sessions = static_cast<std::size_t>(entry.header.sessionCount);
        // Dividing the bytes left avoids a product that could overflow, and bounds the loop before
        // a session is read. A header claiming 3 sessions with room for two and a half gives 2 < 3
        // and is refused.
        if ((bytes.size() - pos) / kDrillSessionRecSize < sessions)
            return false;
        for (std::size_t i = 0; i < sessions; ++i, pos += kDrillSessionRecSize) {
            // The session record is taken to begin with four name fields of equal width, so field
            // 2 starts at twice the width of textSet. Each needs its terminator before the record
            // is decoded.
            for (std::size_t field = 0; field < 4; ++field)
                if (!terminated(
                        bytes, pos + field * sizeof(DrillSessionRec::textSet), sizeof(DrillSessionRec::textSet)))
                    return false;
            DrillSessionRec session = decodeDrillSessionRec(bytes.substr(pos, kDrillSessionRecSize));
            // Without the marker the stored speech speed does not count, and the default takes its
            // place. encodeDrills writes the marker into each session, so the speed is kept from
            // the next save on.
            if (session.speechSpeedMarker != kSpeechSpeedMarker)
                session.speechSpeed = kDefaultSessionSpeechSpeed;
            entry.sessions.push_back(session);
        }
        drills.push_back(std::move(entry));
    }
    return true;
}

std::string DrillSessionFilesList::encodeDrills(const std::vector<DrillEntry>& drills)
{
    std::string bytes;
    for (const DrillEntry& drill : drills) {
        // Header and sessions are changed as copies, so encoding leaves the list as it is. The
        // count comes from the vector and fits 16 bits, because decodeDrills and addSession both
        // keep to that range.
        DrillRec header = drill.header;
        header.sessionCount = static_cast<std::int16_t>(drill.sessions.size());
        bytes += encodeDrillRec(header);
        for (DrillSessionRec session : drill.sessions) {
            session.speechSpeedMarker = kSpeechSpeedMarker;
            bytes += encodeDrillSessionRec(session);
        }
    }
    return bytes;
}

// Orders names first without regard to the case of A to Z, and by plain bytes only when they are
// then equal. "Apple" and "apple" stand together before "Banana", with "Apple" first because A is
// 65 and a is 97. The tie-break gives names that differ only in case a fixed order.
bool DrillSessionFilesList::compareDrillNames(const DrillRec& a, const DrillRec& b)
{
    const platform::MacRomanText nameA = a.name.text();
    const platform::MacRomanText nameB = b.name.text();
    // Unsigned bytes put accented letters, which lie above 127, after the ASCII ones; plain char
    // may be signed and would put them first.
    const auto* x = reinterpret_cast<const unsigned char*>(nameA.c_str());
    const auto* y = reinterpret_cast<const unsigned char*>(nameB.c_str());
    const std::size_t lx = nameA.size();
    const std::size_t ly = nameB.size();
    const bool less = std::lexicographical_compare(
        x, x + lx, y, y + ly, [](unsigned char c, unsigned char d) { return folded(c) < folded(d); });
    const bool greater = std::lexicographical_compare(
        y, y + ly, x, x + lx, [](unsigned char c, unsigned char d) { return folded(c) < folded(d); });
    if (less || greater)
        return less;
    return std::lexicographical_compare(x, x + lx, y, y + ly);
}

void DrillSessionFilesList::sort()
{
    // A stable sort, so drills with identical names keep their relative order.
    std::stable_sort(m_pDrillListArray.begin(), m_pDrillListArray.end(),
        [](const DrillEntry& a, const DrillEntry& b) { return compareDrillNames(a.header, b.header); });
}

const DrillEntry* DrillSessionFilesList::drillAtIndex(int index) const
{
    // The pointer goes into the vector, so adding or removing a drill can leave it dangling; use
    // it before the next change.
    return validIndex(index) ? &m_pDrillListArray[static_cast<std::size_t>(index)] : nullptr;
}

const DrillEntry* DrillSessionFilesList::drillByName(const platform::MacRomanText& name) const
{
    // Does no case folding, unlike the sort, and returns the first match.
    for (const DrillEntry& drill : m_pDrillListArray)
        if (drill.header.name.text() == name)
            return &drill;
    return nullptr;
}

int DrillSessionFilesList::indexOfEqualString(const std::string& name) const
{
    const platform::MacRomanText macRoman = platform::utf8ToMacRomanLossy(name).cut(kMaxSearchedNameBytes);
    for (int i = 0; i < count(); ++i)
        if (macRoman == m_pDrillListArray[static_cast<std::size_t>(i)].header.name.text())
            return i;
    return -1;
}

std::string DrillSessionFilesList::stringAtIndex(int index) const
{
    return validIndex(index)
        ? platform::macRomanToUtf8(m_pDrillListArray[static_cast<std::size_t>(index)].header.name.text())
        : std::string();
}

int DrillSessionFilesList::sessionCountAtIndex(int index) const
{
    // An empty list has no drill to fall back on and gives 0. With drills present, a bad index is
    // told to the user and the first drill's count is returned, so the result alone does not show
    // the error.
    if (m_pDrillListArray.empty()) {
        LumAlert::errorMessage(ErrorKeys::kDrillDataBaseInvalid, 0, 1);
        return 0;
    }
    if (!validIndex(index)) {
        LumAlert::errorMessage(ErrorKeys::kDrillSessionInvalid, 0, 1);
        index = 0;
    }
    return m_pDrillListArray[static_cast<std::size_t>(index)].header.sessionCount;
}

bool DrillSessionFilesList::addNewDrillFromSession(const DrillSessionRec& session, const std::string& name)
{
    // The name is checked before the list is touched. A name that is already in the list is
    // accepted.
    const std::optional<platform::MacRomanText> stored = storedDrillName(name);
    if (!stored)
        return false;
    DrillEntry drill;
    drill.header.name.setText(*stored);
    drill.header.sessionCount = 1;
    drill.sessions.push_back(session);
    m_pDrillListArray.push_back(std::move(drill));
    sort();
    return true;
}

bool DrillSessionFilesList::duplicateDrillAtIndex(int index, const std::string& name)
{
    const std::optional<platform::MacRomanText> stored = storedDrillName(name);
    if (!stored || !validIndex(index))
        return false;
    // Only the sessions are copied; the header starts afresh, so the description is not taken
    // over. The copy is complete before push_back, which may move the vector's elements.
    DrillEntry drill;
    drill.header.name.setText(*stored);
    drill.sessions = m_pDrillListArray[static_cast<std::size_t>(index)].sessions;
    drill.header.sessionCount = static_cast<std::int16_t>(drill.sessions.size());
    m_pDrillListArray.push_back(std::move(drill));
    sort();
    return true;
}

bool DrillSessionFilesList::removeDrillAtIndex(int index)
{
    if (!validIndex(index))
        return false;
    // Removal keeps the order, so no sort is needed, but the drills behind it move down by one
    // index.
    m_pDrillListArray.erase(m_pDrillListArray.begin() + index);
    return true;
}

bool DrillSessionFilesList::addSession(const DrillSessionRec& session, int drillIndex)
{
    if (!validIndex(drillIndex))
        return false;
    DrillEntry& drill = m_pDrillListArray[static_cast<std::size_t>(drillIndex)];
    if (drill.sessions.size() >= static_cast<std::size_t>(INT16_MAX))
        return false; // the header's count could not hold it
    drill.sessions.push_back(session);
    drill.header.sessionCount = static_cast<std::int16_t>(drill.sessions.size());
    return true;
}

bool DrillSessionFilesList::updateSession(const DrillSessionRec& session, int sessionIndex, int drillIndex)
{
    if (!validIndex(drillIndex))
        return false;
    DrillEntry& drill = m_pDrillListArray[static_cast<std::size_t>(drillIndex)];
    if (sessionIndex < 0 || static_cast<std::size_t>(sessionIndex) >= drill.sessions.size())
        return false;
    // Replacing a session does not change their number, so the header stays as it is.
    drill.sessions[static_cast<std::size_t>(sessionIndex)] = session;
    return true;
}

bool DrillSessionFilesList::removeSessionIndex(int sessionIndex, int drillIndex)
{
    if (!validIndex(drillIndex))
        return false;
    DrillEntry& drill = m_pDrillListArray[static_cast<std::size_t>(drillIndex)];
    if (sessionIndex < 0 || static_cast<std::size_t>(sessionIndex) >= drill.sessions.size())
        return false;
    // Removing the last session leaves the drill in the list with a count of 0, which decodeDrills
    // accepts when the file is read back.
    drill.sessions.erase(drill.sessions.begin() + sessionIndex);
    drill.header.sessionCount = static_cast<std::int16_t>(drill.sessions.size());
    return true;
}

bool DrillSessionFilesList::saveToFile() const
{
    const std::string path = DrillSessionFiles::getFilePath(m_setName);
    // A save only replaces a file that is there, so a set deleted while it was being edited is not
    // brought back.
    if (path.empty() || !fs::existsNoFollow(path)) {
        reportNotFound(m_setName);
        return false;
    }
    // Must stand before the write: a damaged file that load could not set aside would otherwise be
    // replaced by this list.
    if (mPolicy.heldBack(path)) {
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kDrillSetDamagedNotKept), {m_setName}), 0, 0);
        return false;
    }
    // The whole set is written in one atomic step, so a failed write does not leave a half-written
    // set. The list in memory is unchanged either way, and the caller may save again.
    const std::int32_t err = fs::writeFileAtomically(path, encodeDrills(m_pDrillListArray));
    if (err != platform::kNoErr) {
        LumAlert::displayOSErr(static_cast<std::int16_t>(err), kSetFileAlternateErr);
        return false;
    }
    return true;
}
