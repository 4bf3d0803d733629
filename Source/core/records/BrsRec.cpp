/*
 * Moves the rule between memory and its stored image through one shared field list, so both
 * directions agree on every offset.
 */
#include "core/records/BrsRec.h"

#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"

static_assert(recordSize<BrsRec>() == kBrsRecSize);

void writeBrsRec(RecordBytes& out, std::size_t offset, const BrsRec& rec)
{
    writeRecord(out, offset, rec);
}

BrsRec readBrsRec(const RecordBytes& in, std::size_t offset)
{
    return readRecord<BrsRec>(in, offset);
}
