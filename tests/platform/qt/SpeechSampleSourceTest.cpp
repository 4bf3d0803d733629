/*
 * Checks that 16-bit samples queued in a read-only device come out as little-endian bytes in the
 * order they were appended, and that reading or clearing empties it.
 */
#include "platform/qt/SpeechSampleSource.h"

#include <gtest/gtest.h>

namespace {

TEST(SpeechSampleSource, HandsOutLittleEndianSamplesInOrderAndEmpties)
{
    platform::SpeechSampleSource source;
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const std::int16_t samples[] = {0x0102, -2, 0x7FFF};
    source.append(samples, 3);
    EXPECT_EQ(source.bytesAvailable(), 6);
    char first[4] = {};
    ASSERT_EQ(source.read(first, 4), 4);
    // 0x0102 comes out as 02 01 and -2 (0xFFFE) as FE FF; 0x7FFF stays queued.
    EXPECT_EQ(QByteArray(first, 4), QByteArray("\x02\x01\xFE\xFF", 4));
    EXPECT_EQ(source.bytesAvailable(), 2);
    source.append(samples, 1);
    const QByteArray rest = source.readAll();
    EXPECT_EQ(rest, QByteArray("\xFF\x7F\x02\x01", 4));
    // An empty queue reads as nothing, never as invented silence.
    char none[2] = {};
    EXPECT_EQ(source.read(none, 2), 0);
    source.append(samples, 2);
    source.clear();
    EXPECT_EQ(source.bytesAvailable(), 0);
}

} // namespace
