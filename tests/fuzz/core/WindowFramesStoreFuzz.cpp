// The saved window frames, whatever the file holds, give frames that save and load again
// unchanged.
#include "core/settings/WindowFrames.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumfuzz::checkStoreKeepsWhatItReads(
        "Site", "windowFrames", lumfuzz::bytesOf(data, size), [](const std::string& folder) {
            lumfuzz::QuietReporter reporter;
            WindowFrames frames([folder] { return folder; }, reporter);
            std::string held;
            for (const char* name : {"LumWindow", "WizardPanel", "Prefs"}) {
                if (const auto frame = frames.frame(name))
                    held += std::string(name) + "=" + std::to_string(frame->x) + "," + std::to_string(frame->y) + ","
                        + std::to_string(frame->width) + "," + std::to_string(frame->height) + "\n";
            }
            // Saving the frame that was read writes the file back without adding to it.
            if (const auto main = frames.frame("LumWindow"))
                (void)frames.saveFrame("LumWindow", *main);
            return held;
        });
    return 0;
}
