#pragma once

#include "course/files/CourseDef.h"

#include <cstddef>
#include <string_view>

/// Reads the text of a course file (".crs") into a course definition.
///
/// The text is read a piece at a time: up to and including a line feed, at most
/// kMaxLineBytes bytes, so a longer line is read as several. Where an activity may begin, a
/// piece whose first byte is '/' is a comment; any other piece is searched for the keywords
/// in their test order, and the first one it contains anywhere starts an activity of that
/// type; a piece with no keyword is skipped. The pieces after a keyword are the activity's
/// value lines, as many as its type has, taken as they come (a comment or blank line there
/// is a value line). A value is the text between the first two double quotes of its line.
class CourseFileParser final {
public:
    CourseFileParser() = delete;

    static constexpr std::size_t kMaxLineBytes = 1000;

    /// Clears the definition, then fills it from the course file's bytes. An activity whose
    /// value lines the file ends inside is dropped, and activities past the hundredth are
    /// ignored; a value line without two double quotes gives an empty value; a value longer
    /// than its field is cut to it (Mac Roman has one byte per character).
    static void parse(std::string_view bytes, CourseDef& def);

    /// How many value lines follow the keyword of the type; 0 for a type beyond the last.
    static int valueLineCount(std::int32_t type);
    /// The text between the first and second double quote; empty without two.
    static std::string_view valueOf(std::string_view line);
    /// A whole number as the course files write it: leading blanks skipped, an optional sign,
    /// then digits up to the first character that is not one; 0 when none; kept within 32 bits.
    static std::int32_t wholeNumberOf(std::string_view value);
    /// A decimal number read the same way ("1.5", "-.25", "2e3"); 0 when nothing fits.
    static float decimalOf(std::string_view value);
};
