#pragma once

#include "core/records/FieldList.h"
#include "core/records/MacRomanField.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kCourseLogNameFieldSize = 80;
/// Longest theme, set or course name a record keeps, in Mac Roman bytes. A longer one is
/// refused rather than cut, so that two courses never share a record.
inline constexpr std::size_t kMaxCourseLogNameBytes = 78;
/// One flag per activity of a course.
inline constexpr std::size_t kCourseLogFlagCount = 100;
inline constexpr std::size_t kCourseActivitiesInfoSize = 344;

/// What one user has done of one course: a 344-byte record of the file "CourseActivityLog",
/// identified by the exact bytes of its three names.
struct CourseActivitiesInfo {
    MacRomanField<kCourseLogNameFieldSize> courseTheme;
    MacRomanField<kCourseLogNameFieldSize> courseSet;
    MacRomanField<kCourseLogNameFieldSize> course;
    std::uint8_t activitiesDone[kCourseLogFlagCount] = {}; // 1 done, 0 not done, by activity index
    std::int32_t numActivites = 0; // the course's activity count when the record was made

    bool operator==(const CourseActivitiesInfo&) const = default;
};

/// The stored image, field by field (see FieldList.h).
template<class Visitor, MaybeConst<CourseActivitiesInfo> R> constexpr void fields(Visitor& v, R& rec)
{
    v.text(rec.courseTheme); // 0
    v.text(rec.courseSet); // 80
    v.text(rec.course); // 160
    v.numbers(rec.activitiesDone); // 240
    v.number(rec.numActivites); // 340
}

/// The 344-byte stored image of a record.
std::string encodeCourseActivitiesInfo(const CourseActivitiesInfo& rec);
/// A record from its 344-byte image; nothing when the image is shorter or one of its names
/// is not terminated within its field (it would be read as another course's name).
std::optional<CourseActivitiesInfo> decodeCourseActivitiesInfo(std::string_view image);
/// The name as a record keeps it: its Mac Roman form; nothing when it has none, holds a NUL
/// or is longer than kMaxCourseLogNameBytes.
std::optional<platform::MacRomanText> courseLogNameForm(std::string_view utf8Name);
