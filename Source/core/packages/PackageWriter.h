#pragma once

#include "platform/text/MacRomanText.h"

#include <optional>
#include <string>
#include <vector>

/// One file of a built-in package: its name and its bytes.
struct PackageEntry {
    platform::MacRomanText name;
    std::string content;
};

/// Builds a comprehension test set package; nothing (with the reason in `problem`) when an
/// entry could not be unpacked as given: a name the unpacker refuses, a content line that
/// begins with the header mark or is longer than a package line may be, or a file whose
/// last line lacks its line end (only the last file of a package may end without one).
std::optional<std::string> buildTestSetPackage(const std::vector<PackageEntry>& entries, std::string* problem);

/// Builds the e-book package; nothing when a name does not fit its field or is refused.
std::optional<std::string> buildEBookPackage(const std::vector<PackageEntry>& entries, std::string* problem);

/// Builds a package of one game's built-in texts, in the e-book package's form; nothing when
/// a name does not fit its field, is refused, or does not begin with "#" (a package may bring
/// built-in texts only).
std::optional<std::string> buildGameTextPackage(const std::vector<PackageEntry>& entries, std::string* problem);

/// Builds the package of the built-in courses, in the e-book package's form; each name is a
/// path "<theme>/<set>/<file>" inside "Courses". Nothing when a name is refused.
std::optional<std::string> buildCoursePackage(const std::vector<PackageEntry>& entries, std::string* problem);
