/*
 * Turns one stored option into its 692-byte image and back, with one field list driving both
 * directions so their offsets stay in step.
 */
#include "core/records/PCRec.h"

#include "core/records/RecordBytes.h"
#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"

static_assert(recordSize<PCRec>() == kPCRecSize);

std::string encodePCRec(const PCRec& rec)
{
    RecordBytes out(kPCRecSize);
    writeRecord(out, 0, rec);
    return out.bytes();
}

PCRec decodePCRec(std::string_view bytes)
{
    return readRecord<PCRec>(RecordBytes(bytes, kPCRecSize), 0);
}
