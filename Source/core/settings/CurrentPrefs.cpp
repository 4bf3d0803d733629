/*
 * Holds one user's preferences in memory as a dictionary, backed by a property-list file in that
 * user's folder. loadPrefsFileForUser or peekPrefsFileForUser picks the user and fills the
 * dictionary; the typed getters then read it and fall back to a built-in table for absent keys.
 * The typed setters go through setValue, which changes the dictionary, moves the change count on
 * and saves at once. After a peek the setters still change what is held, but nothing is written.
 */
#include "core/settings/CurrentPrefs.h"
#include "core/messages/ErrorKeys.h"

#include "core/files/ObjUtils.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/settings/PrefKeys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using platform::PlistValue;

namespace {

// The table has three uses: it fills a new user's file, it answers for absent keys in lookUp, and
// it tells holdsOnlyOurValues which kind each key must have. Changing an entry from number to
// text, or back, therefore makes existing files with the old kind count as damaged.
PlistValue::Dict makeDefaultTable()
{
    std::int32_t voiceCreator = 0;
    std::int32_t voiceId = 0;
    CurrentPrefs::getDefaultVoiceCreator(voiceCreator, voiceId);

    PlistValue::Dict d;
    d[PrefKeys::kTipNumber] = 1;
    d[PrefKeys::kTipStartup] = true;
    d[PrefKeys::kTooltips] = true;
    d[PrefKeys::kMenuSound] = true;
    d[PrefKeys::kAveTotalWords] = 0;
    d[PrefKeys::kAveTotalTime] = 0;
    d[PrefKeys::kReadTime] = 0;
    d[PrefKeys::kWizardScreen] = true;
    d[PrefKeys::kTabLabel] = "Course Mode";
    d[PrefKeys::kLastAdminMode] = 0;
    // The last choices of the editors, choosers and the six drill programs.
    for (const char* key :
        {PrefKeys::kLastTestSetSavedInEditor, PrefKeys::kLastTestSavedInEditor, PrefKeys::kLastDrillTextInEditor,
            PrefKeys::kLastDrillSetInEditor, PrefKeys::kLastDrillInEditor, PrefKeys::kLastDrillTextSet,
            PrefKeys::kLastDrillText, PrefKeys::kLastDrillTextSetForLoading, PrefKeys::kLastDrillTextForLoading,
            PrefKeys::kLastDrillSet, PrefKeys::kLastDrill, PrefKeys::kLastWarmupDrill,
            PrefKeys::kLastMinimizeSubvocalDrillSet, PrefKeys::kLastEliminateRereadingDrillSet,
            PrefKeys::kLastExpandEyeFixationDrillSet, PrefKeys::kLastReduceEyeFixationDrillSet,
            PrefKeys::kLastIncreaseRefixationDrillSet, PrefKeys::kLastPerformMoreDrillsDrillSet,
            PrefKeys::kLastMinimizeSubvocalDrill, PrefKeys::kLastEliminateRereadingDrill,
            PrefKeys::kLastExpandEyeFixationDrill, PrefKeys::kLastReduceEyeFixationDrill,
            PrefKeys::kLastIncreaseRefixationDrill, PrefKeys::kLastPerformMoreDrillsDrill, PrefKeys::kLastCompTestSet,
            PrefKeys::kLastCompTest, PrefKeys::kLastCompTestSetForLoading, PrefKeys::kLastCompTestForLoading,
            PrefKeys::kLastCustOptSet, PrefKeys::kLastCustOption, PrefKeys::kLastForcedOptionSet,
            PrefKeys::kLastCourseTheme, PrefKeys::kLastCourseSet, PrefKeys::kLastCourse})
        d[key] = "";
    d[PrefKeys::kCurActivity] = 0;
    d[PrefKeys::kLastCompSpeed] = 400;
    d[PrefKeys::kScreenX] = -1;
    d[PrefKeys::kScreenY] = -1;
    d[PrefKeys::kSpeakingOn] = false;
    d[PrefKeys::kVoiceCreator] = voiceCreator;
    d[PrefKeys::kVoiceID] = voiceId;
    d[PrefKeys::kBackgroundColorR] = 15073;
    d[PrefKeys::kBackgroundColorG] = 21626;
    d[PrefKeys::kBackgroundColorB] = 22282;
    d[PrefKeys::kOverrideTargetType] = 0;
    d[PrefKeys::kOverrideRelativeToBase] = 1.5;
    d[PrefKeys::kOverrideRelativeToGoal] = 1.5;
    d[PrefKeys::kOverridePercentBetween] = 50;
    d[PrefKeys::kOverrideForceToChar] = true;
    d[PrefKeys::kOverrideCustomSpeed] = 200;
    d[PrefKeys::kOverrideSpeedType] = 0;
    d[PrefKeys::kOverrideIgnoreFineTune] = false;
    d[PrefKeys::kForcedSpeedRelativeType] = 0;
    d[PrefKeys::kForcedSpeedSpeedFactor] = 1.5;
    d[PrefKeys::kForcedSpeedForceToChar] = true;
    d[PrefKeys::kForcedSpeedCustomSpeed] = 200;
    d[PrefKeys::kForcedSpeedSpeedType] = 0;
    d[PrefKeys::kForcedSpeedIgnoreFineTune] = false;
    d[PrefKeys::kShowStartupScreen] = false;
    d[PrefKeys::kViewedActivityOneTwo] = false;
    d[PrefKeys::kGoalSpeed] = 0;
    return d;
}

// A value the setters can have written: a number, a flag or a text, and for a key of the default
// table of the table's kind (text, or number and flag, which read as each other). Anything else
// was not written by this program, and reading it would only give the key a wrong value.
bool holdsOnlyOurValues(const PlistValue::Dict& prefs)
{
    const PlistValue::Dict& table = CurrentPrefs::defaultTable();
    for (const auto& [key, value] : prefs) {
        // Numbers and flags form one group: an integer 1 under kTooltips passes although the table
        // has true there, while the text "1" fails the whole file.
        const bool number = value.isInteger() || value.isReal() || value.isBool();
        if (!number && !value.isString())
            return false;
        // A key that the table lacks passes with either kind, so an unfamiliar key does not cost
        // the user the other preferences.
        if (auto known = table.find(key); known != table.end() && known->second.isString() != value.isString())
            return false;
    }
    return true;
}

using Rules = StoredFileRules;

// A user without a file gets one with the default table at the first load. Anything that is
// not a property list holding a dictionary of our values (an empty file too) is damaged and
// kept aside; one that cannot be moved stays until the next change of a preference replaces it.
constexpr StoredFileRules kPrefsFileRules {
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

StoredFile<PlistValue::Dict>::Format prefsFormat()
{
    return {
        [](const std::string& bytes) -> std::optional<PlistValue::Dict> {
            platform::PlistReadResult read = platform::parsePropertyList(bytes);
            // The order matters: dict() is reached only after the read has succeeded and the value
            // is known to be a dictionary.
            if (!read.ok() || !read.value.isDict() || !holdsOnlyOurValues(read.value.dict()))
                return std::nullopt;
            return std::move(read.value.dict()); // used as it is: absent keys stay absent
        },
        [](const PlistValue::Dict& dict) { return platform::serializePropertyList(PlistValue(dict)); },
        [] { return CurrentPrefs::defaultTable(); },
    };
}

} // namespace

CurrentPrefs& CurrentPrefs::instance()
{
    static auto* prefs = new CurrentPrefs(ObjUtils::userFolderPath,
        AlertStoreReporter::instance()); // lives for the whole run
    return *prefs;
}

CurrentPrefs::CurrentPrefs(UserFolderOf userFolder, StoreReporter& reporter)
    : mUserFolder(std::move(userFolder))
    , mFile(prefsFormat(), kPrefsFileRules, reporter)
{
}

const PlistValue::Dict& CurrentPrefs::defaultTable()
{
    // Built at the first call and never freed, so pointers that lookUp returns into the table stay
    // valid for the whole run.
    static const auto* table = new PlistValue::Dict(makeDefaultTable());
    return *table;
}

// makeDefaultTable calls this once, so the pair it gives then stays the default for the whole run.
void CurrentPrefs::getDefaultVoiceCreator(std::int32_t& creator, std::int32_t& voiceId)
{
    creator = 0x6D656F77; // "meow"
    voiceId = ObjUtils::isLeopardOrGreater() ? 201 : 200;
}

// The folder must end in a separator, since none is added: "u/" gives "u/prefs". An empty folder
// gives an empty path, which callers take as "no file", and not a bare "prefs" in the working
// directory.
std::string CurrentPrefs::prefsFilePath(const std::string& userName) const
{
    const std::string folder = mUserFolder(userName);
    return folder.empty() ? std::string() : folder + "prefs";
}

// Switches to the user and makes the holder writable again after a peek. Even when the result is
// false there are values to read, so false is about the file and not about the getters.
bool CurrentPrefs::loadPrefsFileForUser(const std::string& userName)
{
    m_userName = userName;
    m_bReadOnly = false;
    m_pPrefs.clear();
    ++mChanges;

    const std::string path = prefsFilePath(userName);
    if (path.empty()) {
        defaultValues();
        return false;
    }
    StoredFileLoad<PlistValue::Dict> loaded = mFile.load(path);
    m_pPrefs = std::move(loaded.value); // the file's, or the default table
    ++mChanges;
    // A new or damaged file has the defaults only when they could be written; one that could
    // not be moved aside keeps its place until the next change.
    return loaded.readFromFile() || loaded.defaultsWritten;
}

bool CurrentPrefs::peekPrefsFileForUser(const std::string& userName)
{
    m_userName = userName;
    // Set before anything is read, so savePrefsFile refuses to write until the next
    // loadPrefsFileForUser.
    m_bReadOnly = true;
    m_pPrefs.clear();
    ++mChanges;
    const std::string path = prefsFilePath(userName);
    if (!path.empty()) {
        if (auto dict = mFile.peek(path)) {
            m_pPrefs = std::move(*dict);
            ++mChanges;
            return true;
        }
    }
    // Reached without a folder or when the peek gave nothing. The defaults are held in memory
    // only, and false tells the caller that they are not the user's own.
    defaultValues();
    return false;
}

// A held value wins over the table's, and null means that neither has the key. With no
// kLastCompSpeed held, the answer is the table's 400. The pointer may lead into m_pPrefs, so it
// must not be kept across a load or a setter.
const PlistValue* CurrentPrefs::lookUp(const std::string& key) const
{
    if (auto it = m_pPrefs.find(key); it != m_pPrefs.end())
        return &it->second;
    const auto& table = defaultTable();
    if (auto it = table.find(key); it != table.end())
        return &it->second;
    return nullptr;
}

// Looks at the held dictionary alone, so it can be false for a key whose getter still answers a
// default.
bool CurrentPrefs::hasKey(const std::string& key) const
{
    return m_pPrefs.find(key) != m_pPrefs.end();
}

std::string CurrentPrefs::stringValue(const std::string& key) const
{
    const PlistValue* v = lookUp(key);
    // Numbers are not turned into text: a key that holds 5 reads as an empty string.
    return v && v->isString() ? v->toString() : std::string();
}

std::int32_t CurrentPrefs::intValue(const std::string& key) const
{
    const PlistValue* v = lookUp(key);
    if (!v)
        return 0;
    if (v->isReal()) {
        const double d = v->toReal();
        // Clamping does not remove a NaN, and converting one to an integer is undefined behaviour.
        if (std::isnan(d))
            return 0;
        // Clamped before the cast because an out-of-range conversion is undefined: 3e9 gives
        // 2147483647. The cast drops the fraction, so 1.5 gives 1 and -1.5 gives -1.
        return static_cast<std::int32_t>(std::clamp(d, -2147483648.0, 2147483647.0));
    }
    // A stored 5000000000 reads as 2147483647 instead of losing its upper bits.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v->toInteger(), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool CurrentPrefs::boolValue(const std::string& key) const
{
    const PlistValue* v = lookUp(key);
    return v && v->toBool();
}

double CurrentPrefs::doubleValue(const std::string& key) const
{
    const PlistValue* v = lookUp(key);
    return v ? v->toReal() : 0.0;
}

// The held value changes even when the save fails or is refused, and the result of the save is not
// passed on. The value should be of the kind the table has for the key, because the next load
// checks the file against it.
void CurrentPrefs::setValue(const std::string& key, PlistValue value)
{
    m_pPrefs[key] = std::move(value);
    ++mChanges;
    savePrefsFile();
}

// The value comes first and the key second. Both are strings here, so a swapped call still
// compiles and stores the pair the wrong way round.
void CurrentPrefs::setStringValue(const std::string& value, const std::string& key)
{
    setValue(key, PlistValue(value));
}

void CurrentPrefs::setIntValue(std::int32_t value, const std::string& key)
{
    setValue(key, PlistValue(static_cast<std::int64_t>(value)));
}

void CurrentPrefs::setBOOLValue(bool value, const std::string& key)
{
    setValue(key, PlistValue(value));
}

void CurrentPrefs::setDoubleValue(double value, const std::string& key)
{
    setValue(key, PlistValue(value));
}

// Writes the whole dictionary, so a successful save also carries earlier changes whose own save
// failed. False covers a peeked user, a user without a folder and a failed write alike.
bool CurrentPrefs::savePrefsFile()
{
    if (m_bReadOnly)
        return false;
    const std::string path = prefsFilePath(m_userName);
    if (path.empty())
        return false;
    return mFile.save(path, m_pPrefs) == StoredFileSave::Saved;
}

// Copies the shared table, so later setters change this holder's dictionary and not the defaults.
// Nothing is saved here.
void CurrentPrefs::defaultValues()
{
    m_pPrefs = defaultTable();
    ++mChanges;
}
