// The site's "classes" list, whatever it holds, loads to classes that save and load again
// unchanged.
#include "core/users/Classes.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumfuzz::checkStoreKeepsWhatItReads("Site", "classes", lumfuzz::bytesOf(data, size), [](const std::string& folder) {
        lumfuzz::QuietReporter reporter;
        Classes classes(folder, reporter);
        std::string held;
        for (const auto& entry : classes.classList()) {
            held += entry.name + ":";
            for (const auto& user : entry.users)
                held += user + ",";
            held += "\n";
        }
        (void)classes.writeClassDB();
        return held;
    });
    return 0;
}
