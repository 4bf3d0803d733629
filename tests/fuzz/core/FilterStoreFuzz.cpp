// A user's result "filter" file, whatever it holds, loads to rules and filters that save and
// load again unchanged.
#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"
#include "core/records/RecordBytes.h"
#include "core/settings/FilterOptions.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumfuzz::checkStoreKeepsWhatItReads(
        "Users/Émile", "filter", lumfuzz::bytesOf(data, size), [](const std::string& folder) {
            lumfuzz::QuietReporter reporter;
            FilterOptions filters([folder] { return folder; }, reporter);
            filters.loadOptionsFile();
            BrsRec viewRule;
            BrsRec exportRule;
            FilterRec viewFilter;
            FilterRec exportFilter;
            filters.getViewFilterValues(viewFilter);
            filters.getExportFilterValues(exportFilter);
            RecordBytes held(FilterOptions::kFileSize);
            writeFilterRec(held, 0, viewFilter);
            writeFilterRec(held, kFilterRecSize, exportFilter);
            // A rule that follows the site's is the site's, not the file's.
            if (viewFilter.alwaysMatchBRS == 0) {
                filters.getViewSelfPacedValues(viewRule);
                writeBrsRec(held, 2 * kFilterRecSize, viewRule);
            }
            if (exportFilter.alwaysMatchBRS == 0) {
                filters.getExportSelfPacedValues(exportRule);
                writeBrsRec(held, 2 * kFilterRecSize + kBrsRecSize, exportRule);
            }
            filters.saveOptionsFile();
            return held.bytes();
        });
    return 0;
}
