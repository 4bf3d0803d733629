#include "core/settings/CurrentPrefs.h"

#include "core/files/ObjUtils.h"
#include "core/settings/SettingsFile.h"
#include "platform/FileErrors.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

} // namespace

CurrentPrefs& CurrentPrefs::instance()
{
    static auto* prefs = new CurrentPrefs; // lives for the whole run
    return *prefs;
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

std::string CurrentPrefs::prefsFilePath(const std::string& userName)
{
    const std::string folder = ObjUtils::userFolderPath(userName);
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
    platform::PlistReadResult read = platform::readPropertyList(path);
    if (read.ok() && read.value.isDict()) {
        m_pPrefs = std::move(read.value.dict()); // used as it is: absent keys stay absent
        return true;
    }
    defaultValues();
    // Damaged (unparsable, or not a dictionary) or unreadable: keep a copy first.
    if (read.error != platform::PlistError::NotFound && platform::fs::exists(path)
        && SettingsFile::setAsideDamaged(path).empty())
        return false; // it could not be moved: only the next change replaces it
    return savePrefsFile();
}

bool CurrentPrefs::peekPrefsFileForUser(const std::string& userName)
{
    m_userName = userName;
    m_bReadOnly = true;
    m_pPrefs.clear();
    const std::string path = prefsFilePath(userName);
    if (!path.empty()) {
        platform::PlistReadResult read = platform::readPropertyList(path);
        if (read.ok() && read.value.isDict()) {
            m_pPrefs = std::move(read.value.dict());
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
    const std::int32_t rc = platform::writePropertyList(path, PlistValue(m_pPrefs));
    SettingsFile::saveFinished(path, rc);
    return rc == platform::kNoErr;
}

void CurrentPrefs::defaultValues()
{
    m_pPrefs = defaultTable();
}
