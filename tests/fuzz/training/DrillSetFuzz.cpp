// A drill set file, whatever it holds, either is refused or decodes to drills that encode to
// bytes decoding to the same drills.
#include "training/drills/DrillSessionFilesList.h"

#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<DrillEntry> drills;
    if (!DrillSessionFilesList::decodeDrills(lumfuzz::bytesOf(data, size), drills))
        return 0;
    const std::string written = DrillSessionFilesList::encodeDrills(drills);
    std::vector<DrillEntry> again;
    lumfuzz::check(DrillSessionFilesList::decodeDrills(written, again), "an encoded drill set decodes");
    lumfuzz::check(again.size() == drills.size(), "an encoded drill set keeps its drills");
    lumfuzz::checkSameBytes(DrillSessionFilesList::encodeDrills(again), written, "a drill set encodes the same again");
    return 0;
}
