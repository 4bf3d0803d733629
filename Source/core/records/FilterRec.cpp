/*
 * Both directions walk the filter's one field list, and a list that no longer adds up to 532 bytes
 * fails to compile.
 */
#include "core/records/FilterRec.h"

#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"

static_assert(recordSize<FilterRec>() == kFilterRecSize);

void writeFilterRec(RecordBytes& out, std::size_t offset, const FilterRec& rec)
{
    writeRecord(out, offset, rec);
}

FilterRec readFilterRec(const RecordBytes& in, std::size_t offset)
{
    return readRecord<FilterRec>(in, offset);
}
