#include "core/settings/FilterOptions.h"
#include "core/messages/ErrorKeys.h"

#include "core/records/RecordBytes.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"

#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kViewRule = 0;
constexpr std::size_t kViewFilter = kViewRule + kBrsRecSize;
constexpr std::size_t kExportRule = kViewFilter + kFilterRecSize;
constexpr std::size_t kExportFilter = kExportRule + kBrsRecSize;

// The views a filter lists (FilterRec::viewOption).
constexpr std::int32_t kAllTests = 1;
constexpr std::int32_t kSelfPacedTests = 2;
constexpr std::int32_t kForcedSpeedTests = 3;

void defaultFilter(FilterRec& rec)
{
    rec = FilterRec {};
    rec.viewOption = kSelfPacedTests;
    rec.excludeRepeatedCanceledFS = 1;
    rec.alwaysMatchBRS = 1;
    rec.partialNameSP.setText(platform::MacRomanText("Level 03"));
    rec.partialNameFS.setText(platform::MacRomanText("Level 03"));
}

// A filter lists one of the three views. The dialogs store nothing else; a file that holds
// another value (another program's, an older one's) keeps the rest of what it holds and lists
// the self-paced tests, the view the filter dialogs open on for such a value.
FilterRec withAView(FilterRec rec)
{
    if (rec.viewOption < kAllTests || rec.viewOption > kForcedSpeedTests)
        rec.viewOption = kSelfPacedTests;
    return rec;
}

using Rules = StoredFileRules;

// A new user's file is made with the defaults at the first load. A file shorter than its four
// records (an empty one too) is damaged, since what it holds cannot be told apart from the
// start of something else; so is a longer one and one that cannot be read. They are kept
// aside; one that cannot be moved stays until the next save.
constexpr StoredFileRules kFilterFileRules {
    .whenAbsent = Rules::WhenAbsent::WriteDefaults,
    .whenEmpty = Rules::WhenEmpty::Damaged,
    .maxBytes = FilterOptions::kFileSize,
    .recordSize = FilterOptions::kFileSize,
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

FilterOptions& FilterOptions::instance()
{
    static auto* options = new FilterOptions([] { return LumAdmin::instance().userFolder(); },
        AlertStoreReporter::instance()); // lives for the whole run
    return *options;
}

FilterOptions::FilterOptions(FolderSource userFolder, StoreReporter& reporter)
    : mUserFolder(std::move(userFolder))
    , mFile(fileFormat(), kFilterFileRules, reporter)
{
}

StoredFile<FilterOptions::Records>::Format FilterOptions::fileFormat()
{
    return {
        [](const std::string& bytes) -> std::optional<Records> {
            const RecordBytes in(bytes, kFileSize);
            return Records {readBrsRec(in, kViewRule), withAView(readFilterRec(in, kViewFilter)),
                readBrsRec(in, kExportRule), withAView(readFilterRec(in, kExportFilter))};
        },
        [](const Records& records) {
            RecordBytes out(kFileSize);
            writeBrsRec(out, kViewRule, records.viewRule);
            writeFilterRec(out, kViewFilter, records.viewFilter);
            writeBrsRec(out, kExportRule, records.exportRule);
            writeFilterRec(out, kExportFilter, records.exportFilter);
            return out.bytes();
        },
        [] { return defaultRecords(); },
    };
}

std::string FilterOptions::filterFilePath() const
{
    const std::string folder = mUserFolder();
    return folder.empty() ? std::string() : folder + "filter";
}

void FilterOptions::hold(const Records& records)
{
    m_viewBrsRec = records.viewRule;
    m_viewFilterRec = records.viewFilter;
    m_exportBrsRec = records.exportRule;
    m_exportFilterRec = records.exportFilter;
}

FilterOptions::Records FilterOptions::defaultRecords()
{
    Records records;
    GlobalOptions::getBRSDefaults(records.viewRule);
    GlobalOptions::getBRSDefaults(records.exportRule);
    defaultFilter(records.viewFilter);
    defaultFilter(records.exportFilter);
    return records;
}

void FilterOptions::setDefaults()
{
    hold(defaultRecords());
}

void FilterOptions::userChanged()
{
    loadOptionsFile();
}

void FilterOptions::loadOnFirstUse()
{
    if (!m_bFileLoaded)
        loadOptionsFile();
}

void FilterOptions::loadOptionsFile()
{
    const std::string path = filterFilePath();
    if (path.empty()) {
        setDefaults();
        m_bFileLoaded = false;
        return;
    }
    m_bFileLoaded = true;
    hold(mFile.load(path).value); // the file's records, or the defaults
}

bool FilterOptions::saveOptionsFile()
{
    const std::string path = filterFilePath();
    if (path.empty())
        return false;
    return mFile.save(path, Records {m_viewBrsRec, m_viewFilterRec, m_exportBrsRec, m_exportFilterRec})
        == StoredFileSave::Saved;
}

void FilterOptions::getViewSelfPacedValues(BrsRec& rec)
{
    loadOnFirstUse();
    if (m_viewFilterRec.alwaysMatchBRS != 0)
        GlobalOptions::instance().getBRSValues(m_viewBrsRec);
    rec = m_viewBrsRec;
}

void FilterOptions::saveViewSelfPacedValues(const BrsRec& rec)
{
    m_viewBrsRec = rec;
    saveOptionsFile();
}

void FilterOptions::getViewFilterValues(FilterRec& rec)
{
    loadOnFirstUse();
    rec = m_viewFilterRec;
}

void FilterOptions::saveViewFilterValues(const FilterRec& rec)
{
    m_viewFilterRec = withAView(rec);
    saveOptionsFile();
}

void FilterOptions::getExportSelfPacedValues(BrsRec& rec)
{
    loadOnFirstUse();
    if (m_exportFilterRec.alwaysMatchBRS != 0)
        GlobalOptions::instance().getBRSValues(m_exportBrsRec);
    rec = m_exportBrsRec;
}

void FilterOptions::saveExportSelfPacedValues(const BrsRec& rec)
{
    m_exportBrsRec = rec;
    saveOptionsFile();
}

void FilterOptions::getExportFilterValues(FilterRec& rec)
{
    loadOnFirstUse();
    rec = m_exportFilterRec;
}

void FilterOptions::saveExportFilterValues(const FilterRec& rec)
{
    m_exportFilterRec = withAView(rec);
    saveOptionsFile();
}
