#pragma once

#include "core/packages/PackageUnpacker.h"

#include <string>

/// The package of the built-in courses, in the form of the e-book package: a 4-byte count,
/// then per file a 4-byte size, a 100-byte NUL-terminated name and the bytes. A name is a
/// path inside "Courses" of exactly three parts, "<theme>/<set>/<file>" (a course file or a
/// reading-tips file), each part a name the path-name check accepts and
/// none hidden (beginning with a dot). Course names carry no
/// mark of their own, so a file that is already there is never written: a course or tips
/// file a user made or changed stays as it is, and only the missing built-in files are put
/// in (with their theme and set folders). When nothing is missing, nothing starts.
class CoursePackageUnpacker final : public PackageUnpacker {
public:
    using PackageUnpacker::PackageUnpacker;

    static constexpr const char* kPackageName = "Courses.pkt";

    /// Whether a package entry name (UTF-8) is a path the unpacker accepts.
    static bool isCourseEntryName(const std::string& utf8Name);

    /// Starts unpacking the package of the resource folder into "Courses/" of the data folder,
    /// made when it is missing. False when nothing starts: every file is in place already
    /// (upToDate()), or a failure was told (a missing or damaged package, a folder that cannot
    /// be made or leads out of the data folder).
    bool startUnpacking(const std::string& packageName = kPackageName);
    bool upToDate() const { return m_bUpToDate; }

private:
    bool entryNameAllowed(const std::string& utf8Name) const override;
    bool nextEntry(platform::MacRomanText& name, std::size_t& contentStart, std::size_t& contentEnd) override;
    /// Makes the theme and set folders of an entry; false (told) when one cannot be made or
    /// leads out of the data folder.
    bool prepareFolders(const std::string& utf8Name);

    bool m_bUpToDate = false;
};
