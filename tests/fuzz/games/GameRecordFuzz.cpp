// The first byte picks the game, the rest is its record file. Whatever the file holds, the
// record read from it writes an image that reads back to a record writing the same image, and
// the user's game record store keeps what it loaded through a save.
#include "games/records/GameRecordFile.h"
#include "games/records/GameVals.h"

#include "core/lists/LumCat.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::int32_t game = 1 + data[0] % 5;
    const std::string input = lumfuzz::bytesOf(data + 1, size - 1);
    const std::string first = encodeGameVals(decodeGameVals(input));
    lumfuzz::check(first.size() == kGameValsSize, "a game record writes its whole size");
    lumfuzz::checkSameBytes(encodeGameVals(decodeGameVals(first)), first, "a game record writes the same again");

    lumfuzz::checkStoreKeepsWhatItReads(
        "Users/Émile", GameRecordFile::fileName(game), input, [game](const std::string& folder) {
            lumfuzz::QuietReporter reporter;
            GameRecordFile file(
                game, [folder] { return folder; }, reporter);
            const LumCat texts;
            GameVals vals;
            (void)file.loadDB(vals, texts);
            (void)file.saveDB(vals);
            return encodeGameVals(vals);
        });
    return 0;
}
