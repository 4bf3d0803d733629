/*
 * Turns key presses into notifications through a table that holds one stroke per reader function,
 * and keeps that table in a property list per user. A function is identified by its position
 * alone: the same index picks the stroke, the flag form, the built-in name and notification, and
 * the entry in the file. Loading a user fills the strokes and forms from the file or the defaults,
 * and lookups then work on memory only. Changes go to memory first and are then written as a whole
 * map to the path of the user last loaded.
 */
#include "reading/stores/KeyMapping.h"

#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/settings/AlertStoreReporter.h"
#include "platform/events/NotificationCenter.h"
#include "platform/text/PropertyList.h"

#include <optional>
#include <utility>

namespace {

using platform::PlistValue;
using Rules = StoredFileRules;

// A missing key map is written at once, so that the user's folder always holds one; a damaged
// one is kept aside and reported, like every settings file; a failed save is told once, since
// the keys the user just gave would be lost with the run.
constexpr StoredFileRules kKeyMapFileRules {
    .whenAbsent = Rules::WhenAbsent::WriteDefaults,
    .whenEmpty = Rules::WhenEmpty::Damaged,
    .maxBytes = kPropertyListMaxBytes,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::ReplacedByTheNextSave,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::ToldOnceUntilASaveSucceeds,
    .naming = Rules::Naming::ByPath,
    .damagedKeptKey = ErrorKeys::kSettingsFileDamaged,
    .damagedNotKeptKey = ErrorKeys::kSettingsFileDamagedNotKept,
    .saveFailedKey = ErrorKeys::kSettingsSaveErr,
};

// The decoder and the encoder both use this key, and a file whose root lacks it is treated as
// damaged, so changing it would make existing key maps unreadable.
constexpr const char* kRootKey = "KeyMapping";

// A stored flag: a boolean, or the integer 0 or 1; nothing for anything else.
std::optional<bool> storedFlag(const PlistValue* v)
{
    // Callers pass the result of find() straight in, so a missing flag arrives here as null and
    // makes the whole entry unusable instead of counting as false.
    if (v == nullptr)
        return std::nullopt;
    if (v->isBool())
        return v->toBool();
    if (v->isInteger() && (v->toInteger() == 0 || v->toInteger() == 1))
        return v->toInteger() == 1;
    return std::nullopt;
}

// The stroke of one stored entry; nothing when the entry is not one the program writes.
std::optional<KeyStroke> storedStroke(const PlistValue& entry)
{
    if (!entry.isDict())
        return std::nullopt;
    const PlistValue* value = entry.find("value");
    // The range is checked before the cast to 16 bits below, which would otherwise wrap: 65536
    // would become key code 0 and pass for a real key.
    if (value == nullptr || !value->isInteger() || value->toInteger() < 0 || value->toInteger() > 0xFFFF)
        return std::nullopt;
    const std::optional<bool> shift = storedFlag(entry.find("shift"));
    const std::optional<bool> control = storedFlag(entry.find("control"));
    // This tests whether each flag could be read, not whether it is set; a stored false is a valid
    // flag and goes through.
    if (!shift || !control)
        return std::nullopt;
    return KeyStroke {static_cast<std::uint16_t>(value->toInteger()), *shift, *control};
}

// True when the entry names what its place holds; one that names another function, or posts
// another notification, is rewritten.
bool namesItsPlace(const PlistValue& entry, int index)
{
    const PlistValue* name = entry.find("KeyName");
    const PlistValue* note = entry.find("notification");
    return name != nullptr && name->isString() && name->toString() == KeyMapping::functionByIndex(index)
        && note != nullptr && note->isString() && note->toString() == KeyMapping::notificationByIndex(index);
}

PlistValue encodedFlag(bool on, bool asBoolean)
{
    return asBoolean ? PlistValue(on) : PlistValue(on ? 1 : 0);
}

// Name and notification come from the built-in tables and never from what was read, so writing an
// entry is also what corrects a wrong name in the file.
PlistValue encodedEntry(int index, const KeyStroke& s, bool flagsAsBooleans)
{
    PlistValue::Dict d;
    d["KeyName"] = PlistValue(KeyMapping::functionByIndex(index));
    d["notification"] = PlistValue(KeyMapping::notificationByIndex(index));
    d["value"] = PlistValue(static_cast<int>(s.keyCode));
    d["shift"] = encodedFlag(s.shift, flagsAsBooleans);
    d["control"] = encodedFlag(s.control, flagsAsBooleans);
    return PlistValue(std::move(d));
}

} // namespace

KeyMapping& KeyMapping::instance()
{
    // The folder is looked up from the user name at each call of path(), so the one instance can
    // serve one user after another.
    static auto* map = new KeyMapping([](const std::string& user) { return ObjUtils::userFolderPath(user); },
        AlertStoreReporter::instance()); // lives for the whole run
    return *map;
}

KeyMapping::KeyMapping(UserFolderOf userFolder, StoreReporter& reporter)
    : mUserFolder(std::move(userFolder))
    , mFile({
                [](const std::string& bytes) -> std::optional<Held> {
                    platform::PlistReadResult read = platform::parsePropertyList(bytes);
                    const PlistValue* entries = read.ok() ? read.value.find(kRootKey) : nullptr;
                    // Only a missing or wrongly typed root array rejects the file. Faults inside
                    // single entries are mended below, so one bad entry does not cost the user the
                    // other keys.
                    if (entries == nullptr || !entries->isArray())
                        return std::nullopt; // not a key map at all
                    // Decoding starts from the defaults, so places the file does not reach keep
                    // their built-in stroke. An array one entry short leaves the last function at
                    // its default and marks the map as repaired; surplus entries are ignored and
                    // mark it too.
                    Held held {defaultStrokes(), {}, entries->array().size() != kFunctionCount};
                    for (int i = 0; i < kFunctionCount && i < static_cast<int>(entries->array().size()); ++i) {
                        const PlistValue& entry = entries->array()[static_cast<std::size_t>(i)];
                        if (const std::optional<KeyStroke> stroke = storedStroke(entry)) {
                            held.strokes[static_cast<std::size_t>(i)] = *stroke;
                            // find("shift") cannot be null here, because storedStroke() gives a
                            // stroke only when both flags were readable. The form follows "shift"
                            // alone: an entry with a boolean "shift" and a numeric "control" is
                            // written back with two booleans.
                            if (entry.find("shift")->isBool())
                                held.forms[static_cast<std::size_t>(i)] = FlagForm::Booleans;
                        } else {
                            held.repaired = true;
                        }
                        // Checked apart from the stroke: an entry with a wrong name but a readable
                        // stroke keeps the user's key, and only its labels are rewritten.
                        if (!namesItsPlace(entry, i))
                            held.repaired = true;
                    }
                    return held;
                },
                [](const Held& held) {
                    PlistValue::Array entries;
                    // Every function is written, in table order, because the decoder knows an
                    // entry's function only by its position.
                    for (int i = 0; i < kFunctionCount; ++i)
                        entries.push_back(encodedEntry(i, held.strokes[static_cast<std::size_t>(i)],
                            held.forms[static_cast<std::size_t>(i)] == FlagForm::Booleans));
                    PlistValue::Dict root;
                    root[kRootKey] = PlistValue(std::move(entries));
                    return platform::serializePropertyList(PlistValue(std::move(root)));
                },
                [] {
                    return Held {defaultStrokes(), {}, false};
                },
            },
          kKeyMapFileRules, reporter)
    , mStrokes(defaultStrokes())
{
}

std::string KeyMapping::path() const
{
    // No separator is added before the file name, so the folder string has to end with its own. An
    // empty folder gives an empty path, which callers take as "nowhere to store".
    const std::string folder = mUserFolder(mUserName);
    return folder.empty() ? std::string() : folder + "keyPrefs";
}

bool KeyMapping::loadPrefsFileForUser(const std::string& userName)
{
    // Set before path() is called, since path() derives the folder from it. It stays set even when
    // the name has no folder, so later saves for that user return false too.
    mUserName = userName;
    const std::string file = path();
    if (file.empty()) { // not a name any user folder may have: the built-in keys, never stored
        mStrokes = defaultStrokes();
        mForms = {};
        return false;
    }
    const StoredFileLoad<Held> load = mFile.load(file);
    // The strokes and forms are taken over whatever the outcome, and before the switch, because
    // savePrefs() writes the members and not the loaded value.
    mStrokes = load.value.strokes;
    mForms = load.value.forms;
    switch (load.found) {
    case StoredFileFound::Contents:
        return load.value.repaired ? savePrefs() : true;
    case StoredFileFound::NoFile:
    case StoredFileFound::DamagedSetAside:
        return load.defaultsWritten;
    // Here the file was neither used nor replaced by this load; the held map is whatever the store
    // supplied, so the caller is told false.
    case StoredFileFound::DamagedInPlace:
    case StoredFileFound::DamagedIgnored:
        break;
    }
    return false;
}

bool KeyMapping::savePrefs()
{
    const std::string file = path();
    // The last member of Held is passed as false because the encoder does not look at it; it only
    // carries news from the decoder to the load.
    return !file.empty() && mFile.save(file, Held {mStrokes, mForms, false}) == StoredFileSave::Saved;
}

bool KeyMapping::defaultValues()
{
    mStrokes = defaultStrokes();
    mForms = {};
    return savePrefs();
}

const char* KeyMapping::notificationFromKey(std::uint16_t keyCode, bool shift, bool control) const
{
    const KeyStroke pressed {keyCode, shift, control};
    // The lowest index wins when two functions share a stroke, so the later one cannot be reached
    // by it. Key code, shift and control must all be equal: a key pressed with shift does not
    // match the same key stored without it.
    for (int i = 0; i < kFunctionCount; ++i) {
        if (mStrokes[static_cast<std::size_t>(i)] == pressed)
            return notificationByIndex(i);
    }
    return nullptr;
}

bool KeyMapping::keyPressed(std::uint16_t keyCode, bool shift, bool control, platform::NotificationCenter& center) const
{
    const char* note = notificationFromKey(keyCode, shift, control);
    if (note == nullptr)
        return false;
    center.post(note);
    return true;
}

bool KeyMapping::isDuplicateAtIndex(int index, std::uint16_t keyCode, bool shift, bool control) const
{
    const KeyStroke wanted {keyCode, shift, control};
    for (int i = 0; i < kFunctionCount; ++i) {
        // The function being edited is skipped, so giving it the stroke it already has is no
        // clash. With an index outside the table, such as -1, every function is compared.
        if (i != index && mStrokes[static_cast<std::size_t>(i)] == wanted)
            return true;
    }
    return false;
}

bool KeyMapping::setKey(std::uint16_t keyCode, bool shift, bool control, int index)
{
    if (index < 0 || index >= kFunctionCount)
        return false;
    // Duplicates are not refused here; isDuplicateAtIndex() has to be asked beforehand. The new
    // stroke is in force even when the save below fails, so false can mean "changed for this run
    // but not stored".
    mStrokes[static_cast<std::size_t>(index)] = KeyStroke {keyCode, shift, control};
    mForms[static_cast<std::size_t>(index)] = FlagForm::Booleans;
    return savePrefs();
}

const KeyStroke& KeyMapping::strokeAtIndex(int index) const
{
    // Falling back to function 0 means there is always an element to refer to. The reference
    // points into the held map, so a later load or setKey() changes what it shows.
    const int i = index < 0 || index >= kFunctionCount ? 0 : index;
    return mStrokes[static_cast<std::size_t>(i)];
}

std::string KeyMapping::keyStrokeByIndex(int index) const
{
    const KeyStroke& s = strokeAtIndex(index);
    std::string text;
    if (s.shift)
        text += "Shift ";
    if (s.control)
        text += "Control ";
    // The key code is turned into a table row and then into a name, so a code without a row shows
    // the name of row 0. With both modifiers set the text begins "Shift Control ".
    return text + descriptionByIndex(indexFromKeyValue(s.keyCode));
}

const char* KeyMapping::functionByIndex(int index)
{
    return index < 0 || index >= kFunctionCount ? "" : KeyMapTables::kFunctions[static_cast<std::size_t>(index)].name;
}

const char* KeyMapping::notificationByIndex(int index)
{
    return index < 0 || index >= kFunctionCount
        ? ""
        : KeyMapTables::kFunctions[static_cast<std::size_t>(index)].notification;
}

KeyStroke KeyMapping::defaultStrokeByIndex(int index)
{
    // An index outside the table gives the empty stroke: key code 0 without modifiers.
    if (index < 0 || index >= kFunctionCount)
        return {};
    const KeyFunction& f = KeyMapTables::kFunctions[static_cast<std::size_t>(index)];
    return {f.keyCode, f.shift, f.control};
}

const char* KeyMapping::descriptionByIndex(int index)
{
    return index < 0 || index >= kKeyNameCount ? "" : KeyMapTables::kKeys[static_cast<std::size_t>(index)].name;
}

std::uint16_t KeyMapping::keyValueFromIndex(int index)
{
    const int i = index < 0 || index >= kKeyNameCount ? 0 : index;
    return KeyMapTables::kKeys[static_cast<std::size_t>(i)].keyCode;
}

int KeyMapping::indexFromKeyValue(std::uint16_t keyCode)
{
    for (int i = 0; i < kKeyNameCount; ++i) {
        if (KeyMapTables::kKeys[static_cast<std::size_t>(i)].keyCode == keyCode)
            return i;
    }
    return 0;
}

KeyMapping::Strokes KeyMapping::defaultStrokes()
{
    Strokes strokes;
    for (int i = 0; i < kFunctionCount; ++i)
        strokes[static_cast<std::size_t>(i)] = defaultStrokeByIndex(i);
    return strokes;
}
