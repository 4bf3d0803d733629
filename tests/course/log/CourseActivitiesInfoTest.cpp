/*
 * Checks the fixed byte image of a course's progress record against one assembled by hand, so that
 * an error made alike in encoding and decoding cannot hide. The image holds three 80-byte name
 * fields, 100 flag bytes and a 4-byte little-endian count, 344 bytes in all. Further tests feed
 * damaged images to the decoder and probe which names the record accepts.
 */
#include "course/log/CourseActivitiesInfo.h"
#include "core/MacRomanFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

/// A name field as a hand-written image has it: the name, then zeros to 80 bytes.
std::string nameField(const std::string& name)
{
    std::string field = name;
    field.resize(kCourseLogNameFieldSize, '\0');
    return field;
}

/// The record for "General" / "1Double" / "Text Level 03" with activities 0, 1 and 99 done
/// (99 with a flag byte other than 1) and 12 activities, written out byte by byte.
std::string handMadeImage()
{
    std::string image = nameField("General") + nameField("1Double") + nameField("Text Level 03");
    std::string flags(kCourseLogFlagCount, '\0');
    flags[0] = '\x01';
    flags[1] = '\x01';
    flags[99] = '\x07';
    image += flags;
    // The explicit length is needed because the literal would otherwise end at its first zero
    // byte.
    image += std::string("\x0c\x00\x00\x00", 4); // little-endian 12
    return image;
}

} // namespace

TEST(CourseActivitiesInfo, ItsImageIsTheHandMadeOne)
{
    CourseActivitiesInfo rec;
    lumtest::putText(rec.courseTheme, "General");
    lumtest::putText(rec.courseSet, "1Double");
    lumtest::putText(rec.course, "Text Level 03");
    rec.activitiesDone[0] = 1;
    rec.activitiesDone[1] = 1;
    // A flag byte keeps its exact value through both directions; it is not reduced to 0 or 1.
    rec.activitiesDone[99] = 7;
    rec.numActivites = 12;

    const std::string image = handMadeImage();
    ASSERT_EQ(image.size(), kCourseActivitiesInfoSize);
    EXPECT_EQ(encodeCourseActivitiesInfo(rec), image);
    const auto decoded = decodeCourseActivitiesInfo(image);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, rec);

    CourseActivitiesInfo negative;
    negative.numActivites = -2;
    // The count starts at 3 * 80 + 100 = 340; -2 is stored as two's complement, low byte first.
    EXPECT_EQ(encodeCourseActivitiesInfo(negative).substr(340), std::string("\xfe\xff\xff\xff", 4));
}

TEST(CourseActivitiesInfo, AnImageWhoseNameRunsPastItsFieldIsNoRecord)
{
    for (std::size_t name = 0; name < 3; ++name) {
        SCOPED_TRACE(name);
        std::string image = handMadeImage();
        // Eighty characters leave no room for the terminating zero.
        image.replace(name * kCourseLogNameFieldSize, kCourseLogNameFieldSize, std::string(80, 'x'));
        EXPECT_FALSE(decodeCourseActivitiesInfo(image).has_value());
        // 79 bytes and the terminator still fit.
        image[name * kCourseLogNameFieldSize + 79] = '\0';
        EXPECT_TRUE(decodeCourseActivitiesInfo(image).has_value());
    }
    // One byte short of 344 is refused.
    EXPECT_FALSE(decodeCourseActivitiesInfo(handMadeImage().substr(0, 343)).has_value());
}

TEST(CourseActivitiesInfo, ANameIsKeptOnlyWhenItsMacRomanFormFits)
{
    const std::string longest(78, 'n');
    EXPECT_EQ(courseLogNameForm(longest), platform::MacRomanText(longest));
    // The limit counts Mac Roman bytes: the accented letter takes two bytes in UTF-8 but one here,
    // so 79 bytes become 78.
    EXPECT_EQ(courseLogNameForm(std::string(77, 'n') + "\xC3\xA9"),
        platform::MacRomanText(std::string(77, 'n') + "\x8E")); // 78 bytes
    EXPECT_EQ(courseLogNameForm(""), platform::MacRomanText());
    EXPECT_FALSE(courseLogNameForm(longest + "n").has_value());
    EXPECT_FALSE(courseLogNameForm(std::string(77, 'n') + "\xC3\xA9" + "n").has_value());
    EXPECT_FALSE(courseLogNameForm("\xE4\xB8\xAD").has_value()); // no Mac Roman form
    // An embedded zero would cut the name short when read back.
    EXPECT_FALSE(courseLogNameForm(std::string("a\0b", 3)).has_value());
    EXPECT_FALSE(courseLogNameForm("\xFF").has_value()); // not UTF-8
}
