/*
 * Converts a drill header to and from its fixed-size file image through one shared field list.
 */
#include "training/drills/DrillRec.h"

#include "core/records/RecordBytes.h"
#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"

// The fields add up to 81 + 1 + 2 + 200 = 284.
static_assert(recordSize<DrillRec>() == kDrillRecSize);

std::string encodeDrillRec(const DrillRec& rec)
{
    RecordBytes out(kDrillRecSize);
    writeRecord(out, 0, rec);
    return out.bytes();
}

DrillRec decodeDrillRec(std::string_view bytes)
{
    return readRecord<DrillRec>(RecordBytes(bytes, kDrillRecSize), 0);
}
