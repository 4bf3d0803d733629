// A drill set file, whatever it holds, either is refused or decodes to drills that encode to
// bytes decoding to the same drills; the drill set store keeps what it loaded through a save.
#include "training/drills/DrillSessionFiles.h"
#include "training/drills/DrillSessionFilesList.h"

#include "platform/files/FileSystem.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = lumfuzz::bytesOf(data, size);
    std::vector<DrillEntry> drills;
    if (DrillSessionFilesList::decodeDrills(input, drills)) {
        const std::string written = DrillSessionFilesList::encodeDrills(drills);
        std::vector<DrillEntry> again;
        lumfuzz::check(DrillSessionFilesList::decodeDrills(written, again), "an encoded drill set decodes");
        lumfuzz::check(again.size() == drills.size(), "an encoded drill set keeps its drills");
        lumfuzz::checkSameBytes(
            DrillSessionFilesList::encodeDrills(again), written, "a drill set encodes the same again");
    }

    const std::string set = "Exercices d'été";
    const std::string file = platform::fs::lastComponent(DrillSessionFiles::getFilePath(set));
    lumfuzz::checkStoreKeepsWhatItReads("Drills3", file, input, [&set](const std::string&) {
        DrillSessionFilesList list(set);
        std::string held;
        for (int i = 0; i < list.count(); ++i) {
            held += list.stringAtIndex(i) + ":" + std::to_string(list.sessionCountAtIndex(i)) + "\n";
            lumfuzz::check(list.drillAtIndex(i) != nullptr, "a listed drill is there");
        }
        if (list.loadStatus() == DrillSessionFilesList::LoadStatus::Loaded)
            (void)list.saveToFile();
        return held;
    });
    return 0;
}
