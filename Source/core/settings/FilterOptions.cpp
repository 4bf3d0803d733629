#include "core/settings/FilterOptions.h"

#include "core/settings/GlobalOptions.h"
#include "core/users/LumAdmin.h"
#include "core/records/RecordBytes.h"
#include "core/settings/SettingsFile.h"
#include "platform/FileErrors.h"
#include "platform/FileSystem.h"

#include <cstring>

namespace {

constexpr std::size_t kViewRule = 0;
constexpr std::size_t kViewFilter = kViewRule + kBrsRecSize;
constexpr std::size_t kExportRule = kViewFilter + kFilterRecSize;
constexpr std::size_t kExportFilter = kExportRule + kBrsRecSize;

void defaultFilter(FilterRec& rec)
{
    rec = FilterRec{};
    rec.viewOption = 2; // self-paced tests
    rec.excludeRepeatedCanceledFS = 1;
    rec.alwaysMatchBRS = 1;
    std::strcpy(rec.partialNameSP, "Level 03");
    std::strcpy(rec.partialNameFS, "Level 03");
}

} // namespace

FilterOptions& FilterOptions::instance()
{
    static auto* options = new FilterOptions; // lives for the whole run
    return *options;
}

std::string FilterOptions::filterFilePath()
{
    const std::string folder = LumAdmin::instance().userFolder();
    return folder.empty() ? std::string() : folder + "filter";
}

void FilterOptions::setDefaults()
{
    GlobalOptions::getBRSDefaults(m_viewBrsRec);
    GlobalOptions::getBRSDefaults(m_exportBrsRec);
    defaultFilter(m_viewFilterRec);
    defaultFilter(m_exportFilterRec);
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

    if (platform::fs::exists(path)) {
        auto bytes = platform::fs::readFile(path);
        if (bytes && bytes->size() >= kFileSize) {
            const RecordBytes in(*bytes, kFileSize);
            m_viewBrsRec = readBrsRec(in, kViewRule);
            m_viewFilterRec = readFilterRec(in, kViewFilter);
            m_exportBrsRec = readBrsRec(in, kExportRule);
            m_exportFilterRec = readFilterRec(in, kExportFilter);
            return;
        }
        setDefaults();
        if (SettingsFile::setAsideDamaged(path).empty())
            return; // it could not be moved: only the next save replaces it
        saveOptionsFile();
        return;
    }
    setDefaults();
    saveOptionsFile();
}

bool FilterOptions::saveOptionsFile()
{
    const std::string path = filterFilePath();
    if (path.empty())
        return false;
    RecordBytes out(kFileSize);
    writeBrsRec(out, kViewRule, m_viewBrsRec);
    writeFilterRec(out, kViewFilter, m_viewFilterRec);
    writeBrsRec(out, kExportRule, m_exportBrsRec);
    writeFilterRec(out, kExportFilter, m_exportFilterRec);
    const std::int32_t rc = platform::fs::writeFileAtomically(path, out.bytes());
    SettingsFile::saveFinished(path, rc);
    return rc == platform::kNoErr;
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
    m_viewFilterRec = rec;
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
    m_exportFilterRec = rec;
    saveOptionsFile();
}
