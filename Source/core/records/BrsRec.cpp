#include "core/records/BrsRec.h"

#include "core/records/RecordBytes.h"

void writeBrsRec(RecordBytes& out, std::size_t offset, const BrsRec& rec)
{
    out.putUInt32(offset, rec.bExcludeRepeatCancelled);
    out.putUInt32(offset + 4, rec.bExcludeLowSpeed);
    out.putUInt32(offset + 8, rec.bExcludeHighSpeed);
    out.putUInt32(offset + 12, rec.bRequirePercent);
    out.putUInt32(offset + 16, rec.lowSpeed);
    out.putUInt32(offset + 20, rec.highSpeed);
    out.putUInt32(offset + 24, rec.requiredPercent);
    for (std::size_t i = 0; i < 10; ++i)
        out.putUInt32(offset + 28 + 4 * i, rec.reserved[i]);
}

BrsRec readBrsRec(const RecordBytes& in, std::size_t offset)
{
    BrsRec rec;
    rec.bExcludeRepeatCancelled = in.uint32At(offset);
    rec.bExcludeLowSpeed = in.uint32At(offset + 4);
    rec.bExcludeHighSpeed = in.uint32At(offset + 8);
    rec.bRequirePercent = in.uint32At(offset + 12);
    rec.lowSpeed = in.uint32At(offset + 16);
    rec.highSpeed = in.uint32At(offset + 20);
    rec.requiredPercent = in.uint32At(offset + 24);
    for (std::size_t i = 0; i < 10; ++i)
        rec.reserved[i] = in.uint32At(offset + 28 + 4 * i);
    return rec;
}
