// The site's "globalConfig", whatever it holds, loads to records that save and load again
// unchanged.
#include "core/records/BrsRec.h"
#include "core/records/MiscRec.h"
#include "core/records/RecordBytes.h"
#include "core/settings/GlobalOptions.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

// Loads the site options, takes out their two records and returns both as one run of bytes, so a
// change in either shows in a single comparison.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumfuzz::checkStoreKeepsWhatItReads(
        "Site", "globalConfig", lumfuzz::bytesOf(data, size), [](const std::string& folder) {
            lumfuzz::QuietReporter reporter;
            GlobalOptions options([folder] { return folder; }, reporter);
            options.loadOptionsPlist();
            BrsRec brs;
            MiscRec misc;
            options.getBRSValues(brs);
            options.getMiscValues(misc);
            // BrsRec fills the first kBrsRecSize bytes and MiscRec starts right after, so the
            // buffer needs the sum of both sizes.
            RecordBytes held(kBrsRecSize + kMiscRecSize);
            writeBrsRec(held, 0, brs);
            writeMiscRec(held, kBrsRecSize, misc);
            options.saveOptionsPlist();
            return held.bytes();
        });
    return 0;
}
