#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"
#include "core/records/RecordBytes.h"

#include <cstddef>

/// Walks a record's field list (see FieldList.h) and writes each field into an image, one
/// after the other from a starting offset. A field that would reach past the image's end is
/// left out, as RecordBytes does.
class RecordWriter final {
public:
    RecordWriter(RecordBytes& out, std::size_t offset)
        : mOut(out)
        , mOffset(offset)
    {
    }

    /// Where the next field goes; after a whole list, the end of the record.
    std::size_t offset() const { return mOffset; }

    template<StoredNumber T> void number(const T& value)
    {
        mOut.putNumber(mOffset, value);
        mOffset += sizeof(T);
    }
    template<StoredNumber T, std::size_t N> void numbers(const T (&values)[N])
    {
        for (const T& value : values)
            number(value);
    }
    template<std::size_t N> void text(const char (&field)[N])
    {
        mOut.putText(mOffset, field, N);
        mOffset += N;
    }
    template<std::size_t N> void verbatimText(const char (&field)[N])
    {
        mOut.putBytes(mOffset, field, N - 1);
        mOut.putZeros(mOffset + N - 1, 1);
        mOffset += N;
    }
    template<std::size_t N> void bytes(const char (&field)[N])
    {
        mOut.putBytes(mOffset, field, N);
        mOffset += N;
    }
    template<std::size_t N> void text(const MacRomanField<N>& field) { text(field.mBytes); }
    template<std::size_t N> void verbatimText(const MacRomanField<N>& field) { verbatimText(field.mBytes); }
    template<std::size_t N> void bytes(const MacRomanField<N>& field) { bytes(field.mBytes); }
    void reserved(std::size_t length)
    {
        mOut.putZeros(mOffset, length);
        mOffset += length;
    }

private:
    RecordBytes& mOut;
    std::size_t mOffset;
};

/// Writes a record's image at offset, by its field list.
template<class Rec> void writeRecord(RecordBytes& out, std::size_t offset, const Rec& rec)
{
    RecordWriter writer(out, offset);
    fields(writer, rec);
}
