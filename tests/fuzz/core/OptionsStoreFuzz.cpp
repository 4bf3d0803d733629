// A user's "options" file, whatever it holds, is loaded as a record that saves and loads
// again unchanged.
#include "core/records/OptRec.h"
#include "core/settings/CurrentOptions.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumfuzz::checkStoreKeepsWhatItReads(
        "Users/Émile", "options", lumfuzz::bytesOf(data, size), [](const std::string& folder) {
            lumfuzz::QuietReporter reporter;
            CurrentOptions options([folder] { return folder; }, reporter);
            options.loadOptionsFile();
            OptRec rec;
            options.getOptions(rec);
            lumfuzz::check(isPlausibleOptRec(encodeOptRec(rec)), "loaded options are plausible");
            options.saveOptionsFile();
            return encodeOptRec(rec);
        });
    return 0;
}
