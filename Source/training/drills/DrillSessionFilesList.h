#pragma once

#include "core/settings/StoredFilePolicy.h"
#include "platform/text/MacRomanText.h"
#include "training/drills/DrillEntry.h"

#include <cstdint>
#include <string>
#include <vector>

/// One drill set loaded from its file: the drills sorted by name (compareDrillNames), each
/// with its sessions. Edits change only the list; saveToFile rewrites the file. The file is
/// outside input: a count that does not fit, a record cut short or a name without its
/// terminator makes the set damaged, and so does a link, folder or pipe in the file's place or
/// a file over the size limit. A damaged file is set aside as ".corrupt" (as every store does)
/// and an empty set file takes its place, and the user is told; one that cannot be moved stays
/// as it is and no save of the list replaces it.
class DrillSessionFilesList final {
public:
    enum class LoadStatus { Loaded, Missing, Damaged };

    /// Largest drill set file that is read: far beyond what the editor can make.
    static constexpr std::uint64_t kMaxSetFileBytes = 64ull << 20;

    /// Keeps the name and loads the set, telling the user when it is missing or damaged (the
    /// list then stays empty).
    explicit DrillSessionFilesList(std::string setName);

    LoadStatus loadStatus() const { return mLoadStatus; }
    const std::string& getSetName() const { return m_setName; }
    int count() const { return static_cast<int>(m_pDrillListArray.size()); }
    /// The drill at index; nullptr outside the list.
    const DrillEntry* drillAtIndex(int index) const;
    /// The first drill whose stored name is exactly that one; nullptr when none.
    const DrillEntry* drillByName(const platform::MacRomanText& name) const;
    /// The first drill whose name equals the text exactly (letter case counts); -1 when none.
    int indexOfEqualString(const std::string& name) const;
    /// The drill's name (UTF-8); empty outside the list.
    std::string stringAtIndex(int index) const;
    /// The drill's session count; an empty list or an index outside it is told to the user
    /// and answers 0, or the first drill's count.
    int sessionCountAtIndex(int index) const;

    /// A new drill holding one copy of the session; false for a name that is empty, has no
    /// Mac Roman form or is longer than kMaxDrillNameBytes.
    [[nodiscard]] bool addNewDrillFromSession(const DrillSessionRec& session, const std::string& name);
    /// A new drill with copies of the sessions of the drill at index; false as above or for
    /// an index outside the list.
    [[nodiscard]] bool duplicateDrillAtIndex(int index, const std::string& name);
    bool removeDrillAtIndex(int index);
    bool addSession(const DrillSessionRec& session, int drillIndex);
    bool updateSession(const DrillSessionRec& session, int sessionIndex, int drillIndex);
    bool removeSessionIndex(int sessionIndex, int drillIndex);

    /// Rewrites the set file from the list, atomically. The file is never created here: a
    /// missing file is told to the user, and so is a failed write (the old file then stays)
    /// and a damaged file that could not be set aside (it is never written over).
    [[nodiscard]] bool saveToFile() const;

    /// The order of drill names: letter case ignored, ties broken by the bytes, so that the
    /// order is strict and the same on every load.
    static bool compareDrillNames(const DrillRec& a, const DrillRec& b);

    /// The set file's image of the drills (each session with the speech speed marker).
    static std::string encodeDrills(const std::vector<DrillEntry>& drills);
    /// The drills of a set file's image; false when the image is damaged (drills then holds
    /// what came before the damage).
    static bool decodeDrills(std::string_view bytes, std::vector<DrillEntry>& drills);

private:
    void load();
    void sort();
    bool validIndex(int index) const { return index >= 0 && index < count(); }

    std::string m_setName;
    // Its record of a damaged file left in place is what keeps saves from replacing it.
    mutable StoredFilePolicy mPolicy;
    std::vector<DrillEntry> m_pDrillListArray;
    LoadStatus mLoadStatus = LoadStatus::Missing;
};
