#pragma once

#include "core/settings/FolderSource.h"
#include "core/settings/StoredFile.h"
#include "reading/stores/KeyMapTables.h"

#include <array>
#include <cstdint>
#include <string>

class StoreReporter;

namespace platform {
class NotificationCenter;
}

/// The key stroke one reader function is reached by.
struct KeyStroke {
    std::uint16_t keyCode = 0;
    bool shift = false;
    bool control = false;

    bool operator==(const KeyStroke&) const = default;
};

/// The logged-on user's key map: which key stroke reaches each reader function, kept in the
/// property list "keyPrefs" of the user's folder. The file is outside input: each entry's
/// notification is always the built-in one of its place, a file with missing, extra or
/// malformed entries is repaired from the defaults (and written back), and a damaged file is
/// kept aside and reported, the defaults taking its place.
class KeyMapping final {
public:
    static constexpr int kFunctionCount = static_cast<int>(KeyMapTables::kFunctions.size());
    static constexpr int kKeyNameCount = static_cast<int>(KeyMapTables::kKeys.size());
    using Strokes = std::array<KeyStroke, kFunctionCount>;

    /// The shared instance, created on first use and never freed: the data folder's users.
    static KeyMapping& instance();
    KeyMapping(UserFolderOf userFolder, StoreReporter& reporter);

    /// Loads the user's map; with no file (or a damaged one set aside) the defaults are
    /// written at once. False when the map held is not the file's (the defaults stand in for
    /// an unusable file, or the repaired map could not be written).
    bool loadPrefsFileForUser(const std::string& userName);
    /// Writes the map; false (and reported) when it could not be written.
    [[nodiscard]] bool savePrefs();
    /// Puts back the built-in keys and saves them.
    [[nodiscard]] bool defaultValues();

    /// The notification of the first function the stroke reaches; nullptr when none.
    const char* notificationFromKey(std::uint16_t keyCode, bool shift, bool control) const;
    /// Posts the stroke's notification (without an object); false when no function has it,
    /// so that the window handles the key itself.
    bool keyPressed(std::uint16_t keyCode, bool shift, bool control, platform::NotificationCenter& center) const;
    /// True when a function other than index has the stroke.
    bool isDuplicateAtIndex(int index, std::uint16_t keyCode, bool shift, bool control) const;
    /// Gives function index the stroke and saves; false when the index is out of range or the
    /// save failed.
    [[nodiscard]] bool setKey(std::uint16_t keyCode, bool shift, bool control, int index);

    const KeyStroke& strokeAtIndex(int index) const;
    /// The stroke as shown: "Shift ", then "Control ", then the key's name.
    std::string keyStrokeByIndex(int index) const;
    const std::string& userName() const { return mUserName; }

    // The built-in tables.
    static const char* functionByIndex(int index);
    static const char* notificationByIndex(int index);
    static KeyStroke defaultStrokeByIndex(int index);
    static const char* descriptionByIndex(int index);
    /// The key code of a key name row (row 0 for one out of range).
    static std::uint16_t keyValueFromIndex(int index);
    /// The first key name row with the code; 0 when none.
    static int indexFromKeyValue(std::uint16_t keyCode);
    static Strokes defaultStrokes();

private:
    /// How an entry's "shift" and "control" are written: the built-in keys as the numbers 0
    /// and 1, a key the user gave as booleans; an entry read back keeps the form it came in.
    enum class FlagForm : std::uint8_t { Numbers, Booleans };
    using FlagForms = std::array<FlagForm, kFunctionCount>;

    struct Held {
        Strokes strokes;
        FlagForms forms {};
        bool repaired = false; // the file's entries were not the complete map
    };
    std::string path() const;

    UserFolderOf mUserFolder;
    StoredFile<Held> mFile;
    Strokes mStrokes;
    FlagForms mForms {};
    std::string mUserName;
};
