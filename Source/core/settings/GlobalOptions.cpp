#include "core/settings/GlobalOptions.h"

#include "core/control/Edition.h"
#include "core/control/LumVersion.h"
#include "core/files/ObjUtils.h"
#include "core/settings/SettingsFile.h"
#include "platform/FileErrors.h"
#include "platform/FileSystem.h"
#include "platform/MacRoman.h"
#include "platform/PropertyList.h"

#include <cstring>

using platform::PlistValue;

namespace {

constexpr char kFontNameKey[] = "FontNameKey";

// The number keys of the file with their fields; the spelling of the keys is the file's.
template <typename Rec> struct NumberKey {
    const char* key;
    std::uint32_t Rec::*field;
};

constexpr NumberKey<BrsRec> kBrsKeys[] = {
    {"ExcludeRepeateCancelledKey", &BrsRec::bExcludeRepeatCancelled},
    {"ExcludeLowSpeedKey", &BrsRec::bExcludeLowSpeed},
    {"ExcludeHighSpeedKey", &BrsRec::bExcludeHighSpeed},
    {"RequiredPercentKey", &BrsRec::bRequirePercent},
    {"LowSpeedKey", &BrsRec::lowSpeed},
    {"HighSpeedKey", &BrsRec::highSpeed},
    {"RequiredPercentValueKey", &BrsRec::requiredPercent},
};

// fontSize is the one signed field; it is stored as the others are.
constexpr NumberKey<MiscRec> kMiscKeys[] = {
    {"LockoutCompStoriesKey", &MiscRec::lockoutCompStories},
    {"LockoutWizardScreenKey", &MiscRec::lockoutWizardScreen},
    {"AllowManualOverrideKey", &MiscRec::allowManualOverride},
    {"ForceUsersToLogonKey", &MiscRec::forceUsersToLogon},
    {"AddUserFromLogonScreenKey", &MiscRec::addUserFromLogonScreen},
    {"LockoutMenuModeKey", &MiscRec::lockoutMenuMode},
    {"LockoutExpertModeKey", &MiscRec::lockoutExpertMode},
    {"ForceCourseInOrderKey", &MiscRec::forceCourseInOrder},
    {"ForceCourseCompletionKey", &MiscRec::forceCourseCompletion},
    {"HideBackToQuizButton", &MiscRec::hideBackToQuizButton},
    {"DailyRecommended", &MiscRec::dailyRecommendedActivities},
};
constexpr char kFontSizeKey[] = "FontSizeKey";

std::uint32_t unsignedOf(const PlistValue::Dict& dict, const char* key, std::uint32_t fallback)
{
    auto it = dict.find(key);
    if (it == dict.end())
        return fallback;
    return static_cast<std::uint32_t>(it->second.toInteger(fallback));
}

// The test font: at most 62 Mac Roman bytes; a name that does not fit keeps the held one.
void readFontName(const PlistValue::Dict& dict, MiscRec& rec, const MiscRec& defaults)
{
    auto it = dict.find(kFontNameKey);
    if (it == dict.end()) {
        std::memcpy(rec.fontName, defaults.fontName, sizeof rec.fontName);
        return;
    }
    auto macRoman = platform::utf8ToMacRoman(it->second.toString());
    if (macRoman && macRoman->size() <= kMiscFontNameMax && macRoman->find('\0') == std::string::npos) {
        std::memset(rec.fontName, 0, sizeof rec.fontName);
        std::memcpy(rec.fontName, macRoman->data(), macRoman->size());
    } else if (rec.fontName[0] == '\0') {
        std::memcpy(rec.fontName, defaults.fontName, sizeof rec.fontName);
    }
}

} // namespace

GlobalOptions& GlobalOptions::instance()
{
    static auto* options = new GlobalOptions; // lives for the whole run
    return *options;
}

std::string GlobalOptions::globalConfigPath()
{
    return ObjUtils::externalPath() + "globalConfig";
}

void GlobalOptions::getBRSDefaults(BrsRec& rec)
{
    rec = BrsRec{};
    rec.bExcludeRepeatCancelled = 1;
    rec.bExcludeLowSpeed = 1;
    rec.bExcludeHighSpeed = 1;
    rec.bRequirePercent = 1;
    rec.lowSpeed = 20;
    rec.highSpeed = 1500;
    rec.requiredPercent = 75;
}

void GlobalOptions::getMiscDefaults(MiscRec& rec)
{
    rec.lockoutCompStories = 1;
    rec.lockoutWizardScreen = 0;
    rec.allowManualOverride = 1;
    rec.forceUsersToLogon = 1;
    rec.addUserFromLogonScreen = 1;
    rec.lockoutMenuMode = 0;
    rec.lockoutExpertMode = 0;
    rec.forceCourseInOrder = 1;
    rec.forceCourseCompletion = 0;
    rec.fontSize = 18;
    rec.hideBackToQuizButton = 0;
    rec.dailyRecommendedActivities = 6;
    std::memset(rec.fontName, 0, sizeof rec.fontName);
    std::strcpy(rec.fontName, "ArialMT");
}

void GlobalOptions::applyEditionValues(MiscRec& rec, int edition)
{
    if (!Edition::isSingleUser(edition))
        return;
    rec.lockoutWizardScreen = 0;
    rec.lockoutMenuMode = 0;
    rec.lockoutExpertMode = 0;
    rec.allowManualOverride = 1;
}

void GlobalOptions::loadOnFirstUse()
{
    if (!m_bFileLoaded)
        loadOptionsPlist();
}

void GlobalOptions::getBRSValues(BrsRec& rec)
{
    loadOnFirstUse();
    rec = m_brsRec;
}

void GlobalOptions::saveBRSValues(const BrsRec& rec)
{
    BrsRec held = rec;
    std::memset(held.reserved, 0, sizeof held.reserved);
    m_brsRec = held;
    saveOptionsPlist();
}

void GlobalOptions::getMiscValues(MiscRec& rec)
{
    loadOnFirstUse();
    applyEditionValues(m_miscRec, LumVersion::lumVersion());
    rec = m_miscRec;
}

void GlobalOptions::saveMiscValues(const MiscRec& rec)
{
    MiscRec held = rec;
    held.reserved = 0;
    std::memset(held.res, 0, sizeof held.res);
    held.fontName[kMiscFontNameMax] = '\0';
    const std::size_t length = std::strlen(held.fontName);
    std::memset(held.fontName + length, 0, sizeof held.fontName - length);
    m_miscRec = held;
    saveOptionsPlist();
}

void GlobalOptions::loadOptionsPlist()
{
    const std::string path = globalConfigPath();
    platform::PlistReadResult read = platform::readPropertyList(path);
    m_bFileLoaded = 1;

    if (read.ok() && read.value.isDict()) {
        const PlistValue::Dict& dict = read.value.dict();
        BrsRec brsDefaults;
        getBRSDefaults(brsDefaults);
        MiscRec miscDefaults;
        getMiscDefaults(miscDefaults);
        for (const auto& k : kBrsKeys)
            m_brsRec.*k.field = unsignedOf(dict, k.key, brsDefaults.*k.field);
        for (const auto& k : kMiscKeys)
            m_miscRec.*k.field = unsignedOf(dict, k.key, miscDefaults.*k.field);
        m_miscRec.fontSize = static_cast<std::int32_t>(
            unsignedOf(dict, kFontSizeKey, static_cast<std::uint32_t>(miscDefaults.fontSize)));
        readFontName(dict, m_miscRec, miscDefaults);
        return;
    }

    getBRSDefaults(m_brsRec);
    getMiscDefaults(m_miscRec);
    m_miscRec.reserved = 0;
    std::memset(m_miscRec.res, 0, sizeof m_miscRec.res);
    // A damaged file is kept aside; one that could not be moved is replaced only by a save.
    if (read.error != platform::PlistError::NotFound && platform::fs::exists(path)
        && SettingsFile::setAsideDamaged(path).empty())
        return;
    saveOptionsPlist();
}

bool GlobalOptions::saveOptionsPlist()
{
    PlistValue::Dict dict;
    for (const auto& k : kBrsKeys)
        dict[k.key] = static_cast<std::int64_t>(m_brsRec.*k.field);
    for (const auto& k : kMiscKeys)
        dict[k.key] = static_cast<std::int64_t>(m_miscRec.*k.field);
    dict[kFontSizeKey] = static_cast<std::int64_t>(static_cast<std::uint32_t>(m_miscRec.fontSize));
    char name[sizeof m_miscRec.fontName] = {};
    std::memcpy(name, m_miscRec.fontName, sizeof name - 1);
    dict[kFontNameKey] = platform::macRomanToUtf8(name);

    const std::string path = globalConfigPath();
    const std::int32_t rc = platform::writePropertyList(path, PlistValue(std::move(dict)));
    SettingsFile::saveFinished(path, rc);
    return rc == platform::kNoErr;
}
