#pragma once

#include "tools/ContentSources.h"

#include <string>

/// The readable sources of the built-in courses, turned into the entries of the course
/// package. Under the content folder, "courses/<theme>/<set>/" holds the course files
/// ("<course>.crs", LF line ends) and "readingtips/" the reading-tips files ("<name>.txt"),
/// all UTF-8. Every set folder gets every tips file, since a course names its tips files in
/// its own set. Each entry is "<theme>/<set>/<file>" with its text in Mac Roman.
///
/// Refused: a name the unpacker would refuse, a theme, set or course name longer than the
/// course log keeps (kMaxCourseLogNameBytes), a tips file name longer than a reading-tips
/// activity holds (kMaxTipsFileNameBytes), a file in a set folder that is not a course, a
/// course without activities, and text that is not UTF-8 or has no Mac Roman form.
ContentSources loadCourseSources(const std::string& contentFolder);

/// Longest theme, set and course name: the course log keeps each in 80 bytes, at most 78 used.
inline constexpr std::size_t kMaxCourseLogNameBytes = 78;
/// Longest reading-tips file name: its field holds 33 bytes.
inline constexpr std::size_t kMaxTipsFileNameBytes = 32;
