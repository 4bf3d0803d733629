// A game record file, whatever it holds, reads to a record whose image reads back to a
// record writing the same image.
#include "games/records/GameVals.h"

#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string first = encodeGameVals(decodeGameVals(lumfuzz::bytesOf(data, size)));
    lumfuzz::check(first.size() == kGameValsSize, "a game record writes its whole size");
    lumfuzz::checkSameBytes(encodeGameVals(decodeGameVals(first)), first, "a game record writes the same again");
    return 0;
}
