#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"
#include "core/records/RecordBytes.h"

#include <cstddef>

/// Walks a record's field list (see FieldList.h) and reads each field from an image, one after
/// the other from a starting offset. A field that would reach past the image's end reads as
/// zero, as RecordBytes does.
class RecordReader final {
public:
    RecordReader(const RecordBytes& in, std::size_t offset)
        : mIn(in)
        , mOffset(offset)
    {
    }

    /// Where the next field comes from; after a whole list, the end of the record.
    std::size_t offset() const { return mOffset; }

    template<StoredNumber T> void number(T& value)
    {
        value = mIn.numberAt<T>(mOffset);
        mOffset += sizeof(T);
    }
    template<StoredNumber T, std::size_t N> void numbers(T (&values)[N])
    {
        for (T& value : values)
            number(value);
    }
    template<std::size_t N> void text(char (&field)[N])
    {
        mIn.textAt(mOffset, field, N);
        mOffset += N;
    }
    template<std::size_t N> void verbatimText(char (&field)[N])
    {
        mIn.bytesAt(mOffset, field, N);
        field[N - 1] = '\0';
        mOffset += N;
    }
    template<std::size_t N> void bytes(char (&field)[N])
    {
        mIn.bytesAt(mOffset, field, N);
        mOffset += N;
    }
    template<std::size_t N> void text(MacRomanField<N>& field) { text(field.mBytes); }
    template<std::size_t N> void verbatimText(MacRomanField<N>& field) { verbatimText(field.mBytes); }
    template<std::size_t N> void bytes(MacRomanField<N>& field) { bytes(field.mBytes); }
    void reserved(std::size_t length) { mOffset += length; }

private:
    const RecordBytes& mIn;
    std::size_t mOffset;
};

/// A record read from its image at offset, by its field list.
template<class Rec> Rec readRecord(const RecordBytes& in, std::size_t offset)
{
    Rec rec {};
    RecordReader reader(in, offset);
    fields(reader, rec);
    return rec;
}
