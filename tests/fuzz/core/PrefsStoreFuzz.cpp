// A user's "prefs" file, whatever it holds, loads to preferences that save and load again
// unchanged.
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

// Builds one text from the loaded preferences, reading each key as string, integer, double and
// boolean, and returns it as what the store holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumfuzz::checkStoreKeepsWhatItReads(
        "Users/Émile", "prefs", lumfuzz::bytesOf(data, size), [](const std::string& folder) {
            lumfuzz::QuietReporter reporter;
            CurrentPrefs prefs([folder](const std::string&) { return folder; }, reporter);
            prefs.loadPrefsFileForUser("Émile");
            std::string held;
            // Keys come from the default table, so file entries under other keys never reach the
            // text. Doubles print with six decimals: 0.1234567 shows as 0.123457.
            for (const auto& [key, value] : CurrentPrefs::defaultTable()) {
                (void)value;
                held += key + "=" + prefs.stringValue(key) + "/" + std::to_string(prefs.intValue(key)) + "/"
                    + std::to_string(prefs.doubleValue(key)) + (prefs.boolValue(key) ? "/1" : "/0") + "\n";
            }
            prefs.savePrefsFile();
            return held;
        });
    return 0;
}
