// The first byte picks a stored record, the rest is its image. Whatever the image holds, the
// record read from it writes an image that reads back to a record writing the same bytes: no
// field is lost or changed on the second pass, and a short image reads as zero-filled.
#include "core/exchange/ExportSectionHeader.h"
#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"
#include "core/records/MiscRec.h"
#include "core/records/OptRec.h"
#include "core/records/PCRec.h"
#include "core/records/RecordBytes.h"

#include "support/FuzzCheck.h"

#include <string_view>

namespace {

// Puts record codecs through two passes of reading and writing and compares the two written
// images. The first input byte selects the codec. Records read and written through RecordBytes
// share checkRecord, while those with their own encode and decode functions are handled in the
// switch. The input image is not itself compared, because a first pass may drop or normalize bytes
// that the record does not hold.
template<class Rec, class Read, class Write>
void checkRecord(std::string_view image, std::size_t size, Read read, Write write)
{
    // One pass uses buffers of the record's full size, both at offset 0, so its result can be fed
    // straight back in as the next image.
    const auto once = [&](std::string_view bytes) {
        const RecordBytes in(bytes, size);
        const Rec rec = read(in, 0);
        RecordBytes out(size);
        write(out, 0, rec);
        return out.bytes();
    };
    const std::string first = once(image);
    lumfuzz::check(first.size() == size, "a record writes its whole size");
    lumfuzz::checkSameBytes(once(first), first, "a record read from its written image writes it again");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no selector byte, and size - 1 below would wrap. A single byte is enough
    // and gives an empty image.
    if (size == 0)
        return 0;
    const std::string_view image(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder is 0 to 5, and 5 falls to the default: a first byte of 255 gives 3 and picks
    // BrsRec.
    switch (data[0] % 6) {
    case 0: {
        const std::string first = encodeOptRec(decodeOptRec(image));
        lumfuzz::checkSameBytes(encodeOptRec(decodeOptRec(first)), first, "options record");
        // Clamping is checked on a fresh decode, since arbitrary bytes may decode to values out of
        // range. A second clamp must then find nothing to change.
        OptRec clamped = decodeOptRec(image);
        clampOptRec(clamped);
        lumfuzz::check(isPlausibleOptRec(encodeOptRec(clamped)), "a clamped options record is plausible");
        OptRec twice = clamped;
        clampOptRec(twice);
        lumfuzz::checkSameBytes(encodeOptRec(twice), encodeOptRec(clamped), "clamping keeps a clamped record");
        break;
    }
    case 1: {
        const std::string first = encodePCRec(decodePCRec(image));
        lumfuzz::check(first.size() == kPCRecSize, "an option set's record writes its whole size");
        lumfuzz::checkSameBytes(encodePCRec(decodePCRec(first)), first, "option set record");
        break;
    }
    case 2:
        checkRecord<MiscRec>(image, kMiscRecSize, readMiscRec, writeMiscRec);
        break;
    case 3:
        checkRecord<BrsRec>(image, kBrsRecSize, readBrsRec, writeBrsRec);
        break;
    case 4:
        checkRecord<FilterRec>(image, kFilterRecSize, readFilterRec, writeFilterRec);
        break;
    default:
        // Decoding may refuse an image, and then there is nothing to write back.
        if (const auto header = decodeExportSectionHeader(image)) {
            const std::string written = encodeExportSectionHeader(*header);
            lumfuzz::check(written.size() == kExportSectionHeaderSize, "a section header writes its whole size");
            const auto again = decodeExportSectionHeader(written);
            lumfuzz::check(again.has_value(), "a written section header reads back");
            lumfuzz::checkSameBytes(encodeExportSectionHeader(*again), written, "section header");
            lumfuzz::check(exportSectionName(*again) == exportSectionName(*header), "a section keeps its name");
        }
        break;
    }
    return 0;
}
