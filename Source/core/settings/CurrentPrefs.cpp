#include "core/settings/CurrentPrefs.h"

#include "core/files/ObjUtils.h"
#include "core/settings/AlertStoreReporter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using platform::PlistValue;

namespace {

PlistValue::Dict makeDefaultTable()
{
    std::int32_t voiceCreator = 0;
    std::int32_t voiceId = 0;
    CurrentPrefs::getDefaultVoiceCreator(voiceCreator, voiceId);

    PlistValue::Dict d;
    d["TipNumber"] = 1;
    d["TipStartup"] = true;
    d["Tooltips"] = true;
    d["MenuSound"] = true;
    d["AveTotalWords"] = 0;
    d["AveTotalTime"] = 0;
    d["ReadTime"] = 0;
    d["WizardScreen"] = true;
    d["TabLabel"] = "Course Mode";
    d["LastAdminMode"] = 0;
    // The last choices of the editors, choosers and the six drill programs.
    for (const char* key :
         {"LastTestSetSavedInEditor", "LastTestSavedInEditor", "LastDrillTextInEditor",
          "LastDrillSetInEditor", "LastDrillInEditor", "LastDrillTextSet", "LastDrillText",
          "LastDrillTextSetForLoading", "LastDrillTextForLoading", "LastDrillSet", "LastDrill",
          "LastWarmupDrill", "LastMinimizeSubvocalDrillSet", "LastEliminateRereadingDrillSet",
          "LastExpandEyeFixationDrillSet", "LastReduceEyeFixationDrillSet",
          "LastIncreaseRefixationDrillSet", "LastPerformMoreDrillsDrillSet",
          "LastMinimizeSubvocalDrill", "LastEliminateRereadingDrill", "LastExpandEyeFixationDrill",
          "LastReduceEyeFixationDrill", "LastIncreaseRefixationDrill", "LastPerformMoreDrillsDrill",
          "LastCompTestSet", "LastCompTest", "LastCompTestSetForLoading", "LastCompTestForLoading",
          "LastCustOptSet", "LastCustOption", "LastForcedOptionSet", "LastCourseTheme",
          "LastCourseSet", "LastCourse"})
        d[key] = "";
    d["CurActivity"] = 0;
    d["LastCompSpeed"] = 400;
    d["ScreenX"] = -1;
    d["ScreenY"] = -1;
    d["SpeakingOn"] = false;
    d["VoiceCreator"] = voiceCreator;
    d["VoiceID"] = voiceId;
    d["BackgroundColorR"] = 15073;
    d["BackgroundColorG"] = 21626;
    d["BackgroundColorB"] = 22282;
    d["OverrideTargetType"] = 0;
    d["OverrideRelativeToBase"] = 1.5;
    d["OverrideRelativeToGoal"] = 1.5;
    d["OverridePercentBetween"] = 50;
    d["OverrideForceToChar"] = true;
    d["OverrideCustomSpeed"] = 200;
    d["OverrideSpeedType"] = 0;
    d["OverrideIgnoreFineTune"] = false;
    d["ForcedSpeedRelativeType"] = 0;
    d["ForcedSpeedSpeedFactor"] = 1.5;
    d["ForcedSpeedForceToChar"] = true;
    d["ForcedSpeedCustomSpeed"] = 200;
    d["ForcedSpeedSpeedType"] = 0;
    d["ForcedSpeedIgnoreFineTune"] = false;
    d["ShowStartupScreen"] = false;
    d["ViewedActivityOneTwo"] = false;
    d["GoalSpeed"] = 0;
    return d;
}

using Rules = StoredFileRules;

// A user without a file gets one with the default table at the first load. Anything that is
// not a property list holding a dictionary (an empty file too) is damaged and kept aside; one
// that cannot be moved stays until the next change of a preference replaces it.
constexpr StoredFileRules kPrefsFileRules{
    .whenAbsent = Rules::WhenAbsent::WriteDefaults,
    .whenEmpty = Rules::WhenEmpty::Decode,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::ReplacedByTheNextSave,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::ToldOnceUntilASaveSucceeds,
    .naming = Rules::Naming::ByPath,
    .damagedKeptKey = "SettingsFileDamaged",
    .damagedNotKeptKey = "SettingsFileDamagedNotKept",
    .saveFailedKey = "SettingsSaveErr",
};

StoredFile<PlistValue::Dict>::Format prefsFormat()
{
    return {
        [](const std::string& bytes) -> std::optional<PlistValue::Dict> {
            platform::PlistReadResult read = platform::parsePropertyList(bytes);
            if (!read.ok() || !read.value.isDict())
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
    : mUserFolder(std::move(userFolder)), mFile(prefsFormat(), kPrefsFileRules, reporter)
{
}

const PlistValue::Dict& CurrentPrefs::defaultTable()
{
    static const auto* table = new PlistValue::Dict(makeDefaultTable());
    return *table;
}

void CurrentPrefs::getDefaultVoiceCreator(std::int32_t& creator, std::int32_t& voiceId)
{
    creator = 0x6D656F77; // "meow"
    voiceId = ObjUtils::isLeopardOrGreater() ? 201 : 200;
}

std::string CurrentPrefs::prefsFilePath(const std::string& userName) const
{
    const std::string folder = mUserFolder(userName);
    return folder.empty() ? std::string() : folder + "prefs";
}

bool CurrentPrefs::loadPrefsFileForUser(const std::string& userName)
{
    m_userName = userName;
    m_bReadOnly = false;
    m_pPrefs.clear();

    const std::string path = prefsFilePath(userName);
    if (path.empty()) {
        defaultValues();
        return false;
    }
    StoredFileLoad<PlistValue::Dict> loaded = mFile.load(path);
    m_pPrefs = std::move(loaded.value); // the file's, or the default table
    // A new or damaged file has the defaults only when they could be written; one that could
    // not be moved aside keeps its place until the next change.
    return loaded.readFromFile() || loaded.defaultsWritten;
}

bool CurrentPrefs::peekPrefsFileForUser(const std::string& userName)
{
    m_userName = userName;
    m_bReadOnly = true;
    m_pPrefs.clear();
    const std::string path = prefsFilePath(userName);
    if (!path.empty()) {
        if (auto dict = mFile.peek(path)) {
            m_pPrefs = std::move(*dict);
            return true;
        }
    }
    defaultValues();
    return false;
}

const PlistValue* CurrentPrefs::lookUp(const std::string& key) const
{
    if (auto it = m_pPrefs.find(key); it != m_pPrefs.end())
        return &it->second;
    const auto& table = defaultTable();
    if (auto it = table.find(key); it != table.end())
        return &it->second;
    return nullptr;
}

bool CurrentPrefs::hasKey(const std::string& key) const
{
    return m_pPrefs.find(key) != m_pPrefs.end();
}

std::string CurrentPrefs::stringValue(const std::string& key) const
{
    const PlistValue* v = lookUp(key);
    return v && v->isString() ? v->toString() : std::string();
}

std::int32_t CurrentPrefs::intValue(const std::string& key) const
{
    const PlistValue* v = lookUp(key);
    if (!v)
        return 0;
    if (v->isReal()) {
        const double d = v->toReal();
        if (std::isnan(d))
            return 0;
        return static_cast<std::int32_t>(std::clamp(d, -2147483648.0, 2147483647.0));
    }
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v->toInteger(), std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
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

void CurrentPrefs::setValue(const std::string& key, PlistValue value)
{
    m_pPrefs[key] = std::move(value);
    savePrefsFile();
}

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

bool CurrentPrefs::savePrefsFile()
{
    if (m_bReadOnly)
        return false;
    const std::string path = prefsFilePath(m_userName);
    if (path.empty())
        return false;
    return mFile.save(path, m_pPrefs) == StoredFileSave::Saved;
}

void CurrentPrefs::defaultValues()
{
    m_pPrefs = defaultTable();
}
