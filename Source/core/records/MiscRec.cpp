/*
 * Writes and reads the site options through their field list; reserved bytes travel too, so
 * reading and writing back preserves them.
 */
#include "core/records/MiscRec.h"

#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"

static_assert(recordSize<MiscRec>() == kMiscRecSize);

void writeMiscRec(RecordBytes& out, std::size_t offset, const MiscRec& rec)
{
    writeRecord(out, offset, rec);
}

MiscRec readMiscRec(const RecordBytes& in, std::size_t offset)
{
    return readRecord<MiscRec>(in, offset);
}
