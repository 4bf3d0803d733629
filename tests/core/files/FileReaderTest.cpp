/*
 * Walks a FileReader through a five-byte file to show that a read gives the full count or fails
 * without moving, and that the position stays between 0 and the size.
 */
#include "core/files/FileReader.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(FileReader, ReadsWholeBytesOrNothing)
{
    lumtest::TempDir dir;
    FileReader reader;
    EXPECT_FALSE(reader.openWithPath(dir.file("missing")));
    ASSERT_TRUE(reader.openWithPath(dir.write("data.bin", std::string("\x01\x02\x03\x04\x05", 5))));
    EXPECT_EQ(reader.size(), 5);

    char buffer[8] = {};
    ASSERT_TRUE(reader.readBytes(buffer, 2));
    EXPECT_EQ(std::string(buffer, 2), "\x01\x02");
    EXPECT_FALSE(reader.readBytes(buffer, 4)); // only three left: nothing copied, nothing moved
    EXPECT_EQ(reader.position(), 2);
    // From 2 back to 1, where exactly the four bytes just refused are left.
    reader.setRelPosition(-1);
    ASSERT_TRUE(reader.readBytes(buffer, 4));
    EXPECT_EQ(std::string(buffer, 4), "\x02\x03\x04\x05");
    reader.setRelPosition(-100); // kept within the data
    EXPECT_EQ(reader.position(), 0);
    reader.setRelPosition(100);
    EXPECT_EQ(reader.position(), 5);
    // At the end a read of no bytes still succeeds, while a negative count is refused.
    EXPECT_TRUE(reader.readBytes(buffer, 0));
    EXPECT_FALSE(reader.readBytes(buffer, -1));
}
