#pragma once

#include "core/lists/LumFileList.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// Where the courses live: the data folder's "Courses" folder holds one folder per theme,
/// each theme one folder per set, and each set its course files (name + ".crs") and the
/// reading-tips files its courses name. Courses are shipped data that anybody may change in
/// the shared data folder, so nothing here follows a link, every file is read within a limit,
/// and a name (from a course file or the preferences) becomes a path only once it passes the
/// shared name check and the folder's listing holds an entry of exactly that name and kind.
class CourseFolders final {
public:
    CourseFolders() = delete;

    static constexpr const char* kCoursesFolder = "Courses";
    static constexpr const char* kCourseSuffix = ".crs";
    /// Longest theme, set or course name, in Mac Roman bytes.
    static constexpr std::size_t kMaxNameBytes = 80;
    /// Far beyond a course of a hundred activities with every value at its longest.
    static constexpr std::uint64_t kMaxCourseFileBytes = 4 * 1024 * 1024;
    static constexpr std::uint64_t kMaxReadingTipsBytes = 4 * 1024 * 1024;

    /// The "Courses" folder, ending in "/"; empty when it is not a real folder.
    static std::string coursesPath();
    /// The theme's folder, ending in "/"; empty unless "Courses" lists a real folder of
    /// exactly that name.
    static std::string themePath(const std::string& theme);
    /// The set's folder inside the theme's, ending in "/"; empty likewise.
    static std::string setPath(const std::string& theme, const std::string& set);
    /// The course's file; empty unless the set's folder lists a regular file of exactly that
    /// name with ".crs".
    static std::string coursePath(const std::string& theme, const std::string& set, const std::string& course);
    /// A file of the set's folder by its whole name (a reading-tips file); empty likewise.
    static std::string setFilePath(const std::string& theme, const std::string& set, const std::string& fileName);

    /// The real folders of a folder (no files, no links) under names that pass the name check,
    /// sorted by name ignoring case; empty when the folder is missing, empty or unreadable.
    static LumFileList folderList(const std::string& folderPath);
    /// The courses of a set's folder: its regular files (no links) whose names end in ".crs",
    /// listed without the suffix; empty likewise.
    static LumFileList courseList(const std::string& setFolderPath);

    enum class ReadStatus {
        Read,
        NoFile, // nothing of that name and kind is listed
        Unreadable, // listed, but not read: changed in the meantime, too large, or unreadable
    };
    struct FileText {
        ReadStatus status = ReadStatus::NoFile;
        std::string bytes;
    };
    /// Reads a file whole, never through a link and never more than maxBytes; an empty path
    /// is no file.
    static FileText readFile(const std::string& path, std::uint64_t maxBytes);
    /// Reads a reading-tips file (its name UTF-8) of a theme's set.
    static FileText readReadingTips(const std::string& theme, const std::string& set, const std::string& tipsFile);
};
