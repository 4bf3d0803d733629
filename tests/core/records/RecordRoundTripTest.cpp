#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"
#include "core/records/MiscRec.h"
#include "core/records/OptRec.h"
#include "core/records/RecordBytes.h"
#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>

namespace {

// Walks a field list and gives every field a value of its own: no byte of a number is zero
// and no two fields look alike, so a field read from the wrong place or in the wrong way
// cannot come back equal. Texts are filled the way their kind stores them.
class FieldFiller final {
public:
    template<StoredNumber T> void number(T& value)
    {
        if constexpr (std::floating_point<T>) {
            value = static_cast<T>(++mFields) + T(0.25);
        } else {
            unsigned char bytes[sizeof(T)];
            for (unsigned char& b : bytes)
                b = nextByte();
            std::memcpy(&value, bytes, sizeof(T));
        }
    }
    template<StoredNumber T, std::size_t N> void numbers(T (&values)[N])
    {
        for (T& value : values)
            number(value);
    }
    template<std::size_t N> void text(char (&field)[N]) // the longest text that fits
    {
        for (std::size_t i = 0; i + 1 < N; ++i)
            field[i] = static_cast<char>('A' + (mFields + i) % 26);
        field[N - 1] = '\0';
        ++mFields;
    }
    template<std::size_t N> void verbatimText(char (&field)[N]) // a short text with bytes after its terminator
    {
        bytes(field);
        field[N / 2] = '\0';
        field[N - 1] = '\0';
    }
    template<std::size_t N> void bytes(char (&field)[N])
    {
        for (char& b : field)
            b = static_cast<char>(nextByte());
        ++mFields;
    }
    // A text field's bytes are only ever put in by reading an image: the same bytes as above,
    // read back through the reader of the field's kind.
    template<std::size_t N> void text(MacRomanField<N>& field)
    {
        char raw[N] = {};
        text(raw);
        readBack(raw, field, [](RecordReader& r, MacRomanField<N>& f) { r.text(f); });
    }
    template<std::size_t N> void verbatimText(MacRomanField<N>& field)
    {
        char raw[N] = {};
        verbatimText(raw);
        readBack(raw, field, [](RecordReader& r, MacRomanField<N>& f) { r.verbatimText(f); });
    }
    void reserved(std::size_t) { }

private:
    template<std::size_t N, class Read> static void readBack(const char (&raw)[N], MacRomanField<N>& field, Read read)
    {
        const RecordBytes image(std::string_view(raw, N), N);
        RecordReader reader(image, 0);
        read(reader, field);
    }
    unsigned char nextByte()
    {
        mByte = mByte == 255 ? 1 : mByte + 1;
        return static_cast<unsigned char>(mByte);
    }
    unsigned mFields = 0;
    unsigned mByte = 0;
};

template<class Rec> Rec filled()
{
    Rec rec {};
    FieldFiller filler;
    fields(filler, rec);
    return rec;
}

template<class Rec> class RecordRoundTrip : public ::testing::Test {
};

using StoredRecords = ::testing::Types<OptRec, BrsRec, MiscRec, FilterRec>;
TYPED_TEST_SUITE(RecordRoundTrip, StoredRecords);

} // namespace

TYPED_TEST(RecordRoundTrip, WritingThenReadingGivesTheSameRecord)
{
    const TypeParam rec = filled<TypeParam>();
    ASSERT_FALSE(rec == TypeParam {});
    constexpr std::size_t size = recordSize<TypeParam>();

    // At an offset inside a larger image, as the filter file holds its records.
    RecordBytes image(size + 12);
    RecordWriter writer(image, 5);
    fields(writer, rec);
    EXPECT_EQ(writer.offset(), 5 + size);

    RecordReader reader(image, 5);
    TypeParam read {};
    fields(reader, read);
    EXPECT_EQ(reader.offset(), 5 + size);
    EXPECT_TRUE(read == rec);

    // Nothing before or after the record was written.
    EXPECT_EQ(image.bytes().substr(0, 5), std::string(5, '\0'));
    EXPECT_EQ(image.bytes().substr(5 + size), std::string(7, '\0'));
}
