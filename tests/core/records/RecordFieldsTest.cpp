#include "core/records/FieldList.h"
#include "core/records/RecordBytes.h"
#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"

#include "core/RecordHex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

using lumtest::hexBytes;
using lumtest::toHex;

namespace {

// A record with every field kind, widths the present records do not use among them.
struct Inner {
    std::uint16_t code = 0;
    std::int8_t sign = 0;

    bool operator==(const Inner&) const = default;
};

template<class Visitor, MaybeConst<Inner> R> constexpr void fields(Visitor& v, R& rec)
{
    v.number(rec.code);
    v.number(rec.sign);
    v.reserved(1);
}

struct Probe {
    std::int16_t small = 0;
    std::uint32_t word = 0;
    double factor = 0;
    float stamp = 0;
    std::int64_t big = 0;
    Inner inner;
    std::int32_t list[2] = {};
    char label[6] = {};
    char tag[5] = {};
    char blob[3] = {};

    bool operator==(const Probe&) const = default;
};

template<class Visitor, MaybeConst<Probe> R> constexpr void fields(Visitor& v, R& rec)
{
    v.number(rec.small);
    v.number(rec.word);
    v.number(rec.factor);
    v.number(rec.stamp);
    v.number(rec.big);
    fields(v, rec.inner);
    v.numbers(rec.list);
    v.text(rec.label);
    v.verbatimText(rec.tag);
    v.bytes(rec.blob);
    v.reserved(2);
}

constexpr std::size_t kProbeSize = 54;
static_assert(recordSize<Probe>() == kProbeSize);
static_assert(recordSize<Inner>() == 4);

Probe sampleProbe()
{
    Probe p;
    p.small = -2;
    p.word = 0x01020304u;
    p.factor = 1.5;
    p.stamp = -2.0f;
    p.big = 0x0102030405060708;
    p.inner = {0xbeef, -1};
    p.list[0] = 7;
    p.list[1] = -7;
    std::strcpy(p.label, "ab");
    std::memcpy(p.tag, "xy\0z", 5);
    std::memcpy(p.blob, "\x00\x7f\x80", 3);
    return p;
}

// The sample's image, each field where the ones before it end.
const std::string kProbeHex = "feff" // small at 0
                              "04030201" // word at 2
                              "000000000000f83f" // factor at 6, IEEE double 1.5
                              "000000c0" // stamp at 14, IEEE single -2
                              "0807060504030201" // big at 18
                              "efbe"
                              "ff"
                              "00" // inner at 26: code, sign, a reserved byte
                              "07000000"
                              "f9ffffff" // list at 30
                              "616200000000" // label at 38
                              "7879007a00" // tag at 44
                              "007f80" // blob at 49
                              "0000"; // reserved at 52

} // namespace

TEST(RecordFields, EachFieldStartsWhereTheOneBeforeItEnds)
{
    // Written at offset 1 into bytes that were not zero: the reserved bytes come out zero and
    // nothing outside the record is touched.
    RecordBytes out(std::string(kProbeSize + 2, '\xee'), kProbeSize + 2);
    const Probe sample = sampleProbe();
    RecordWriter writer(out, 1);
    fields(writer, sample);
    EXPECT_EQ(writer.offset(), 1 + kProbeSize);
    EXPECT_EQ(toHex(out.bytes()), "ee" + toHex(hexBytes(kProbeHex)) + "ee");

    RecordReader reader(out, 1);
    Probe read;
    fields(reader, read);
    EXPECT_EQ(reader.offset(), 1 + kProbeSize);
    EXPECT_EQ(read, sampleProbe());
}

TEST(RecordFields, ReadingIgnoresReservedBytesAndCleansTextFields)
{
    std::string image = hexBytes(kProbeHex);
    image[29] = '\x55'; // reserved byte of the sub-record
    image[52] = image[53] = '\x55'; // reserved bytes at the end
    image.replace(38, 6, "ab\0cde", 6); // text: what follows the terminator is dropped
    image.replace(44, 5, "xy\0zw", 5); // verbatim text: kept, but the last byte is a terminator
    const Probe read = readRecord<Probe>(RecordBytes(image, kProbeSize), 0);
    EXPECT_EQ(read, sampleProbe());

    image.replace(38, 6, "abcdef", 6); // an unterminated text is cut before its last byte
    EXPECT_STREQ(readRecord<Probe>(RecordBytes(image, kProbeSize), 0).label, "abcde");
}

TEST(RecordFields, WritingTerminatesTextFieldsAndZeroesTheTailOfPlainText)
{
    Probe p = sampleProbe();
    std::memcpy(p.label, "ab\0cde", 6);
    std::memcpy(p.tag, "xy\0zw", 5);
    RecordBytes out(kProbeSize);
    writeRecord(out, 0, p);
    EXPECT_EQ(toHex(out.bytes()), toHex(hexBytes(kProbeHex)));
}

TEST(RecordFields, FieldsPastTheEndOfAShortImageAreNeitherWrittenNorRead)
{
    // 20 bytes hold the fields up to the float; the 8-byte integer at 18 does not fit.
    RecordBytes out(std::string(20, '\xee'), 20);
    writeRecord(out, 0, sampleProbe());
    EXPECT_EQ(toHex(out.bytes()), toHex(hexBytes(kProbeHex).substr(0, 18)) + "eeee");

    Probe expected;
    expected.small = -2;
    expected.word = 0x01020304u;
    expected.factor = 1.5;
    expected.stamp = -2.0f;
    EXPECT_EQ(readRecord<Probe>(out, 0), expected);

    // A short file zero-filled to the record's size: the field it cuts keeps what is there.
    expected.big = 0x0708;
    EXPECT_EQ(readRecord<Probe>(RecordBytes(hexBytes(kProbeHex).substr(0, 20), kProbeSize), 0), expected);
}
