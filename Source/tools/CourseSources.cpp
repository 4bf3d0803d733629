/*
 * Builds the entries of the course package from a content folder, in two passes. The tips files
 * are read and checked first and held back, because each set folder met in the second pass gets
 * its own copy of them. Course files are also parsed, but only to prove that they hold an
 * activity; their text is what gets packaged. A refused file adds a problem and the walk goes on,
 * so one run reports as many faults as it can.
 */
#include "tools/CourseSources.h"

#include "core/lists/ListSupport.h"
#include "core/users/NameCheck.h"
#include "course/files/CourseFileParser.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include <algorithm>
#include <memory>

using listsupport::endsWith;

namespace {

constexpr char kCourseSuffix[] = ".crs";

// The file's text in Mac Roman; empty with a problem when it cannot be.
std::string macRomanText(const std::string& path, std::string& problem)
{
    // An empty file also gives an empty text, so callers must test the problem and not the text.
    // The problem is never cleared here and has to be empty on entry.
    const auto source = platform::fs::readFile(path);
    if (!source) {
        problem = "cannot be read";
        return {};
    }
    // Checked apart from the conversion, so that a failed conversion can be reported as a missing
    // character.
    if (!platform::isValidUtf8(*source)) {
        problem = "not valid UTF-8";
        return {};
    }
    auto text = platform::utf8ToMacRoman(*source);
    if (!text) {
        problem = "holds a character that Mac Roman lacks";
        return {};
    }
    return text->bytes();
}

} // namespace

ContentSources loadCourseSources(const std::string& contentFolder)
{
    ContentSources out;
    const std::string tipsFolder = contentFolder + "/readingtips";
    std::vector<PackageEntry> tips;
    for (const auto& file : visibleSourceEntries(tipsFolder, false, "not a reading-tips file", out.problems)) {
        std::string problem;
        // The limit covers the whole file name, which leaves 28 bytes before ".txt".
        if (!endsWith(file, ".txt") || !isValidPathName(file, kMaxTipsFileNameBytes))
            problem = "not a reading-tips file name of at most 32 bytes ending in .txt";
        std::string text = problem.empty() ? macRomanText(tipsFolder + "/" + file, problem) : std::string();
        if (!problem.empty()) {
            out.problems.push_back(tipsFolder + "/" + file + ": " + problem);
            continue;
        }
        tips.push_back({*platform::utf8ToMacRoman(file), std::move(text)});
    }

    const std::string coursesFolder = contentFolder + "/courses";
    // One CourseDef on the heap serves all course files in turn; only its activity count is read.
    auto def = std::make_unique<CourseDef>();
    for (const auto& theme : visibleSourceEntries(coursesFolder, true, "not a theme folder", out.problems)) {
        const std::string themeFolder = coursesFolder + "/" + theme;
        // A refused theme name does not stop the walk, so the sets and files inside are still
        // checked.
        if (!isValidPathName(theme, kMaxCourseLogNameBytes))
            out.problems.push_back(themeFolder + ": not a theme name the course log keeps");
        for (const auto& set : visibleSourceEntries(themeFolder, true, "not a set folder", out.problems)) {
            const std::string setFolder = themeFolder + "/" + set;
            if (!isValidPathName(set, kMaxCourseLogNameBytes))
                out.problems.push_back(setFolder + ": not a set name the course log keeps");
            const platform::MacRomanText prefix = *platform::utf8ToMacRoman(theme + "/" + set + "/");
            for (const auto& file : visibleSourceEntries(setFolder, false, "not a course file", out.problems)) {
                const std::string where = setFolder + "/" + file;
                // The 4 is the length of kCourseSuffix. A file named just ".crs" gives an empty
                // course name and is refused below.
                const std::string course = endsWith(file, kCourseSuffix) ? file.substr(0, file.size() - 4) : "";
                if (course.empty() || !isValidPathName(course, kMaxCourseLogNameBytes)) {
                    out.problems.push_back(where + ": not a course file with a name the course log keeps");
                    continue;
                }
                std::string problem;
                std::string text = macRomanText(where, problem);
                if (problem.empty()) {
                    CourseFileParser::parse(text, *def);
                    if (def->numActivities == 0)
                        problem = "holds no activity";
                }
                if (!problem.empty()) {
                    out.problems.push_back(where + ": " + problem);
                    continue;
                }
                out.entries.push_back({prefix + *platform::utf8ToMacRoman(file), std::move(text)});
            }
            // Copied, not moved, since the next set needs the same tips.
            for (const auto& t : tips)
                out.entries.push_back({prefix + t.name, t.content});
        }
    }
    // Entries were added set by set with the tips after the courses, so the promised name order is
    // made here.
    std::sort(out.entries.begin(), out.entries.end(),
        [](const PackageEntry& a, const PackageEntry& b) { return a.name < b.name; });
    return out;
}
