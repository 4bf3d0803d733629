/*
 * Converts course records to and from their fixed-size stored image, and checks beforehand whether
 * a name can be kept in one.
 */
#include "course/log/CourseActivitiesInfo.h"

#include "core/records/RecordBytes.h"
#include "core/records/RecordReader.h"
#include "core/records/RecordSize.h"
#include "core/records/RecordWriter.h"
#include "platform/text/MacRoman.h"

#include <cstring>

// Three names of 80 bytes, 100 flags and a 4-byte count make 344; a changed field stops the build
// here.
static_assert(recordSize<CourseActivitiesInfo>() == kCourseActivitiesInfoSize);

namespace {

bool terminatedAt(std::string_view image, std::size_t offset)
{
    return std::memchr(image.data() + offset, '\0', kCourseLogNameFieldSize) != nullptr;
}

} // namespace

std::string encodeCourseActivitiesInfo(const CourseActivitiesInfo& rec)
{
    RecordBytes out(kCourseActivitiesInfoSize);
    writeRecord(out, 0, rec);
    return out.bytes();
}

std::optional<CourseActivitiesInfo> decodeCourseActivitiesInfo(std::string_view image)
{
    // Checked first so that the NUL searches stay inside the image. Bytes beyond the record size
    // are ignored.
    if (image.size() < kCourseActivitiesInfoSize)
        return std::nullopt;
    for (std::size_t name = 0; name < 3; ++name)
        if (!terminatedAt(image, name * kCourseLogNameFieldSize))
            return std::nullopt;
    return readRecord<CourseActivitiesInfo>(RecordBytes(image, kCourseActivitiesInfoSize), 0);
}

std::optional<platform::MacRomanText> courseLogNameForm(std::string_view utf8Name)
{
    const std::optional<platform::MacRomanText> macRoman = platform::utf8ToMacRoman(utf8Name);
    // The limit applies after conversion, since an accented letter can take two bytes in UTF-8 but
    // one in Mac Roman.
    if (!macRoman || macRoman->bytes().find('\0') != std::string::npos || macRoman->size() > kMaxCourseLogNameBytes)
        return std::nullopt;
    return macRoman;
}
