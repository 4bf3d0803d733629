#pragma once

#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"
#include "core/settings/FolderSource.h"
#include "core/settings/StoredFile.h"

#include <string>

class StoreReporter;

/// The current user's two result filters, one for viewing results and one for exporting
/// them, each a FilterRec with its own copy of the base-reading-speed rule. Kept in the user's
/// file "filter" (1200 bytes: view rule, view filter, export rule, export filter, back to
/// back), rewritten whole and atomically at every save.
class FilterOptions final {
public:
    /// The shared instance, created on first use and never freed: the logged-on user's folder,
    /// reported through alerts.
    static FilterOptions& instance();
    /// A holder of the filters in the folder userFolder answers (empty while nobody is logged
    /// on), telling the user through reporter (the shared instance is the one the program uses).
    FilterOptions(FolderSource userFolder, StoreReporter& reporter);

    static constexpr std::size_t kFileSize = 2 * (kBrsRecSize + kFilterRecSize);

    /// Loads the file of the user now logged on.
    void userChanged();

    /// The view filter's rule; with the filter's alwaysMatchBRS set it is first replaced by the
    /// site's rule.
    void getViewSelfPacedValues(BrsRec& rec);
    void saveViewSelfPacedValues(const BrsRec& rec);
    void getViewFilterValues(FilterRec& rec);
    void saveViewFilterValues(const FilterRec& rec);

    /// The export twins of the four above.
    void getExportSelfPacedValues(BrsRec& rec);
    void saveExportSelfPacedValues(const BrsRec& rec);
    void getExportFilterValues(FilterRec& rec);
    void saveExportFilterValues(const FilterRec& rec);

    /// Reads the current user's file. A missing file is created with the defaults; a damaged
    /// one (not a regular file, unreadable, not exactly 1200 bytes, or a filter that lists no
    /// view) is moved aside, reported, and replaced by
    /// the defaults; one that cannot be moved is left for the next save to replace. Without a
    /// user the defaults are held and nothing is marked loaded.
    void loadOptionsFile();
    /// Writes all four records; false (and the user told) when that failed, false without a
    /// word when nobody is logged on.
    bool saveOptionsFile();
    /// Sets both pairs to the defaults.
    void setDefaults();

    bool fileLoaded() const { return m_bFileLoaded; }
    /// The file of the logged-on user; empty while nobody is logged on.
    std::string filterFilePath() const;

private:
    // The four records in the file's order.
    struct Records {
        BrsRec viewRule;
        FilterRec viewFilter;
        BrsRec exportRule;
        FilterRec exportFilter;
    };
    static StoredFile<Records>::Format fileFormat();
    static Records defaultRecords();
    void loadOnFirstUse();
    void hold(const Records& records);

    FolderSource mUserFolder;
    StoredFile<Records> mFile;

    bool m_bFileLoaded = false;
    BrsRec m_viewBrsRec;
    FilterRec m_viewFilterRec;
    BrsRec m_exportBrsRec;
    FilterRec m_exportFilterRec;
};
