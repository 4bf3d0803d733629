// A user's "keyPrefs", whatever it holds, loads to a key map that saves and loads again
// unchanged. (A file may give one key to two functions; it is read as it is.)
#include "reading/stores/KeyMapping.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumfuzz::checkStoreKeepsWhatItReads(
        "Users/Émile", "keyPrefs", lumfuzz::bytesOf(data, size), [](const std::string& folder) {
            lumfuzz::QuietReporter reporter;
            KeyMapping keys([folder](const std::string&) { return folder; }, reporter);
            keys.loadPrefsFileForUser("Émile");
            std::string held;
            for (int i = 0; i < KeyMapping::kFunctionCount; ++i) {
                const KeyStroke& stroke = keys.strokeAtIndex(i);
                held += std::to_string(stroke.keyCode) + (stroke.shift ? "s" : "") + (stroke.control ? "c" : "") + ",";
            }
            (void)keys.savePrefs();
            return held;
        });
    return 0;
}
