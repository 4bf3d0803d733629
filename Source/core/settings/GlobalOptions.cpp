#include "core/settings/GlobalOptions.h"
#include "core/messages/ErrorKeys.h"

#include "core/control/Edition.h"
#include "core/control/LumVersion.h"
#include "core/files/ObjUtils.h"
#include "core/settings/AlertStoreReporter.h"
#include "platform/text/MacRoman.h"
#include "platform/text/PropertyList.h"

#include <cstring>
#include <utility>

using platform::PlistValue;

namespace {

constexpr char kFontNameKey[] = "FontNameKey";

// The number keys of the file with their fields; the spelling of the keys is the file's.
template<typename Rec> struct NumberKey {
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
        rec.fontName = defaults.fontName;
        return;
    }
    auto macRoman = platform::utf8ToMacRoman(it->second.toString());
    if (macRoman && macRoman->size() <= kMiscFontNameMax && macRoman->bytes().find('\0') == std::string::npos) {
        rec.fontName.setText(*macRoman);
    } else if (rec.fontName.empty()) {
        rec.fontName = defaults.fontName;
    }
}

bool isNumber(const PlistValue& value)
{
    return value.isInteger() || value.isReal() || value.isBool();
}

// Whether each of the file's keys that is present holds the kind of value this program writes
// there: a number (a flag or a real reads as one) for the number keys, a text for the font.
// A text where a number belongs would read as 0, and a number as the font an empty name.
bool keysHoldTheirKinds(const PlistValue::Dict& dict)
{
    auto holds = [&dict](const char* key, bool (*kind)(const PlistValue&)) {
        auto it = dict.find(key);
        return it == dict.end() || kind(it->second);
    };
    for (const auto& k : kBrsKeys)
        if (!holds(k.key, isNumber))
            return false;
    for (const auto& k : kMiscKeys)
        if (!holds(k.key, isNumber))
            return false;
    return holds(kFontSizeKey, isNumber) && holds(kFontNameKey, [](const PlistValue& v) { return v.isString(); });
}

using Rules = StoredFileRules;

// The first read of a site without the file writes it with the defaults. Anything that is not
// a property list holding a dictionary whose keys hold their kinds of value (an empty file
// too) is damaged and kept aside; one that cannot be moved stays until the next save of a site
// option replaces it.
constexpr StoredFileRules kConfigFileRules {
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

} // namespace

GlobalOptions& GlobalOptions::instance()
{
    static auto* options = new GlobalOptions([] { return ObjUtils::externalPath(); },
        AlertStoreReporter::instance()); // lives for the whole run
    return *options;
}

GlobalOptions::GlobalOptions(FolderSource dataFolder, StoreReporter& reporter)
    : mDataFolder(std::move(dataFolder))
    , mFile(configFormat(), kConfigFileRules, reporter)
{
}

std::string GlobalOptions::globalConfigPath() const
{
    return mDataFolder() + "globalConfig";
}

StoredFile<GlobalOptions::Records>::Format GlobalOptions::configFormat()
{
    return {
        // Read over the held records: their reserved parts, and a font name that does not
        // fit, stay as they are.
        [this](const std::string& bytes) -> std::optional<Records> {
            const platform::PlistReadResult read = platform::parsePropertyList(bytes);
            if (!read.ok() || !read.value.isDict() || !keysHoldTheirKinds(read.value.dict()))
                return std::nullopt;
            const PlistValue::Dict& dict = read.value.dict();
            BrsRec brsDefaults;
            getBRSDefaults(brsDefaults);
            MiscRec miscDefaults;
            getMiscDefaults(miscDefaults);
            Records records {m_brsRec, m_miscRec};
            for (const auto& k : kBrsKeys)
                records.brs.*k.field = unsignedOf(dict, k.key, brsDefaults.*k.field);
            for (const auto& k : kMiscKeys)
                records.misc.*k.field = unsignedOf(dict, k.key, miscDefaults.*k.field);
            records.misc.fontSize = static_cast<std::int32_t>(
                unsignedOf(dict, kFontSizeKey, static_cast<std::uint32_t>(miscDefaults.fontSize)));
            readFontName(dict, records.misc, miscDefaults);
            return records;
        },
        [](const Records& records) {
            PlistValue::Dict dict;
            for (const auto& k : kBrsKeys)
                dict[k.key] = static_cast<std::int64_t>(records.brs.*k.field);
            for (const auto& k : kMiscKeys)
                dict[k.key] = static_cast<std::int64_t>(records.misc.*k.field);
            dict[kFontSizeKey] = static_cast<std::int64_t>(static_cast<std::uint32_t>(records.misc.fontSize));
            dict[kFontNameKey] = platform::macRomanToUtf8(records.misc.fontName.text());
            return platform::serializePropertyList(PlistValue(std::move(dict)));
        },
        [] {
            Records records;
            getBRSDefaults(records.brs);
            getMiscDefaults(records.misc);
            records.misc.reserved = 0;
            std::memset(records.misc.res, 0, sizeof records.misc.res);
            return records;
        },
    };
}

void GlobalOptions::getBRSDefaults(BrsRec& rec)
{
    rec = BrsRec {};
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
    rec.fontName.setText(platform::MacRomanText("ArialMT"));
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
    // The file holds both records: the other one is read first, so that saving this one
    // never writes over the site options with values nobody has read.
    loadOnFirstUse();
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
    loadOnFirstUse(); // keeps the stored base-reading-speed rule, as above
    MiscRec held = rec;
    held.reserved = 0;
    std::memset(held.res, 0, sizeof held.res);
    held.fontName.setText(held.fontName.text().cut(kMiscFontNameMax));
    m_miscRec = held;
    saveOptionsPlist();
}

void GlobalOptions::loadOptionsPlist()
{
    StoredFileLoad<Records> loaded = mFile.load(globalConfigPath());
    m_bFileLoaded = 1;
    m_brsRec = loaded.value.brs;
    m_miscRec = loaded.value.misc;
}

bool GlobalOptions::saveOptionsPlist()
{
    return mFile.save(globalConfigPath(), Records {m_brsRec, m_miscRec}) == StoredFileSave::Saved;
}
