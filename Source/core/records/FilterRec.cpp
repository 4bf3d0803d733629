#include "core/records/FilterRec.h"

#include "core/records/RecordBytes.h"

namespace {
constexpr std::size_t kPartialNameSP = 20;
constexpr std::size_t kPartialNameFS = 276;
constexpr std::size_t kNameSize = 256;

// Names travel byte for byte (what follows the terminator is kept as it is); the last byte
// is always a terminator.
void putName(RecordBytes& out, std::size_t at, const char (&name)[kNameSize])
{
    out.putBytes(at, name, kNameSize - 1);
    out.putUInt8(at + kNameSize - 1, 0);
}

void nameAt(const RecordBytes& in, std::size_t at, char (&name)[kNameSize])
{
    in.bytesAt(at, name, kNameSize);
    name[kNameSize - 1] = '\0';
}
} // namespace

void writeFilterRec(RecordBytes& out, std::size_t offset, const FilterRec& rec)
{
    out.putInt32(offset, rec.viewOption);
    out.putInt32(offset + 4, rec.excludeRepeatedCanceledFS);
    out.putInt32(offset + 8, rec.alwaysMatchBRS);
    out.putInt32(offset + 12, rec.bUsePartialNameSP);
    out.putInt32(offset + 16, rec.bUsePartialNameFS);
    putName(out, offset + kPartialNameSP, rec.partialNameSP);
    putName(out, offset + kPartialNameFS, rec.partialNameFS);
}

FilterRec readFilterRec(const RecordBytes& in, std::size_t offset)
{
    FilterRec rec;
    rec.viewOption = in.int32At(offset);
    rec.excludeRepeatedCanceledFS = in.int32At(offset + 4);
    rec.alwaysMatchBRS = in.int32At(offset + 8);
    rec.bUsePartialNameSP = in.int32At(offset + 12);
    rec.bUsePartialNameFS = in.int32At(offset + 16);
    nameAt(in, offset + kPartialNameSP, rec.partialNameSP);
    nameAt(in, offset + kPartialNameFS, rec.partialNameFS);
    return rec;
}
