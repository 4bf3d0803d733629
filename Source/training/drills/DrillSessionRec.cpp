/*
 * Converts a session between its struct and its fixed-size stored image; both directions follow
 * the one field list, so they agree on every offset.
 */
#include "training/drills/DrillSessionRec.h"

#include "core/records/RecordBytes.h"
#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"
#include "platform/text/MacRoman.h"

#include <cstring>

// Adding a field without shrinking the reserved tail changes the size and stops the build here.
static_assert(recordSize<DrillSessionRec>() == kDrillSessionRecSize);

std::string encodeDrillSessionRec(const DrillSessionRec& rec)
{
    RecordBytes out(kDrillSessionRecSize);
    writeRecord(out, 0, rec);
    return out.bytes();
}

DrillSessionRec decodeDrillSessionRec(std::string_view bytes)
{
    return readRecord<DrillSessionRec>(RecordBytes(bytes, kDrillSessionRecSize), 0);
}

std::string sessionName(const SessionNameField& field)
{
    return platform::macRomanToUtf8(field.text());
}
