/*
 * Checks a byte image whose numbers and texts are put in and read back by offset. The tests write
 * into an image of a fixed size, compare it as hex, then read from an image built from given bytes
 * and a size. That size is the limit: a number that does not fit whole is not written and reads as
 * zero.
 */
#include "core/records/RecordBytes.h"

#include "core/RecordHex.h"

#include <gtest/gtest.h>

#include <cstring>

using lumtest::hexBytes;
using lumtest::toHex;

TEST(RecordBytes, NumbersAreLittleEndianWhateverTheirSign)
{
    RecordBytes out(15);
    out.putInt32(0, -2);
    out.putUInt32(4, 0x01020304u);
    out.putUInt16(8, 0xbeef);
    out.putUInt8(10, 0x7f);
    out.putInt32(11, 2147483647);
    // -2 is 0xfffffffe in two's complement, so its low byte fe comes first. The value at 11 starts
    // at an odd offset, right after the single byte at 10.
    EXPECT_EQ(toHex(out.bytes()),
        "feffffff"
        "04030201"
        "efbe"
        "7f"
        "ffffff7f");

    const RecordBytes in(out.bytes(), 15);
    EXPECT_EQ(in.int32At(0), -2);
    EXPECT_EQ(in.uint32At(0), 0xfffffffeu);
    EXPECT_EQ(in.uint32At(4), 0x01020304u);
    EXPECT_EQ(in.uint16At(8), 0xbeef);
    EXPECT_EQ(in.uint8At(10), 0x7f);
    EXPECT_EQ(in.int32At(11), 2147483647);
}

TEST(RecordBytes, FieldsPastTheEndAreNeitherWrittenNorRead)
{
    RecordBytes out(6);
    out.putUInt32(4, 0xffffffffu); // would reach byte 7
    EXPECT_EQ(toHex(out.bytes()), "000000000000");
    const RecordBytes shortImage(hexBytes("0102"), 6);
    EXPECT_EQ(shortImage.size(), 6u);
    EXPECT_EQ(shortImage.uint32At(0), 0x0201u); // zero-filled beyond the given bytes
    EXPECT_EQ(shortImage.uint32At(4), 0u);
}

TEST(RecordBytes, TextFieldsAreTerminatedAndZeroAfterTheText)
{
    RecordBytes out(8);
    // Bytes that are not zero show that putText clears the rest of its 6 bytes and leaves 77 and
    // 88 alone.
    out.putBytes(0, "\x11\x22\x33\x44\x55\x66\x77\x88", 8);
    out.putText(0, "abc", 6);
    EXPECT_EQ(toHex(out.bytes()),
        "616263000000"
        "7788");
    out.putText(0, "abcdefgh", 6); // too long: cut, the last byte stays a terminator
    EXPECT_EQ(toHex(out.bytes()),
        "616263646500"
        "7788");

    const RecordBytes in(hexBytes("41424300585958"), 7);
    char text[6];
    // The filler shows that textAt writes the whole buffer, not just the text and its terminator.
    std::memset(text, 'z', sizeof text);
    in.textAt(0, text, sizeof text);
    EXPECT_EQ(std::string(text, sizeof text), std::string("ABC\0\0\0", 6));
    const RecordBytes unterminated(hexBytes("41424344454647"), 7);
    unterminated.textAt(0, text, sizeof text);
    EXPECT_EQ(std::string(text, sizeof text), std::string("ABCDE\0", 6));
}
