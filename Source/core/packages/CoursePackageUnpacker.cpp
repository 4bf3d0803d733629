/*
 * Starts from a package held in memory, keeps the entries whose path does not exist yet under the
 * target folder, makes the folders they need and then leaves the writing to the timer steps of the
 * base class. Those steps fetch the kept entries back one by one through nextEntry(). A kept entry
 * is only a name and two offsets into mPackage, so the package has to stay loaded until the last
 * one is written. A start that returns false has either set m_bUpToDate or ended without beginning
 * the steps.
 */
#include "core/packages/CoursePackageUnpacker.h"

#include "core/files/ObjUtils.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/NameCheck.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

namespace {

constexpr const char* kCoursesFolder = "Courses";

// The three parts of "<theme>/<set>/<file>"; fewer or more gives none.
std::vector<std::string> partsOf(const std::string& name)
{
    // Empty parts count too: "a/b/c" gives "a", "b", "c", and "a/b/" gives "a", "b", "", so the
    // count of three says nothing about the parts themselves.
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t slash = name.find('/', at);
        parts.push_back(name.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
        if (slash == std::string::npos)
            break;
        at = slash + 1;
    }
    if (parts.size() != 3)
        parts.clear();
    return parts;
}

} // namespace

bool CoursePackageUnpacker::isCourseEntryName(const std::string& utf8Name)
{
    // The length is measured in Mac Roman because those are the bytes stored in the 100-byte name
    // field; one is needed for the NUL, so the whole path may take 99. A name with no Mac Roman
    // form is refused.
    const auto macRoman = platform::utf8ToMacRoman(utf8Name);
    if (!macRoman || macRoman->size() > kSizedEntryNameField - 1)
        return false;
    const auto parts = partsOf(utf8Name);
    if (parts.empty())
        return false;
    // A hidden name would never be listed as a theme, set or course.
    for (const auto& part : parts)
        if (!isValidPathName(part, kSizedEntryNameField - 1) || part.front() == '.')
            return false;
    return true;
}

bool CoursePackageUnpacker::entryNameAllowed(const std::string& utf8Name) const
{
    return isCourseEntryName(utf8Name);
}

bool CoursePackageUnpacker::startUnpacking(const std::string& packageName)
{
    m_bUpToDate = false;
    // collectPending() appends, so entries left from an earlier start would otherwise be written
    // with offsets that belong to another package.
    clearPending();
    if (!loadPackage(packageName, ErrorKeys::kOpenCoursesErr))
        return false;
    const std::string data = ObjUtils::externalPath();
    ObjUtils::createFolderUsingCFURL(data, kCoursesFolder, nullptr);
    m_extPath = data + kCoursesFolder + "/";
    // The outcome of making the folder is judged here, by whether a folder is now present, so one
    // that existed before serves as well.
    if (!platform::fs::isDirectory(m_extPath)) {
        mPackage.clear();
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseFolderNotMadeErr), {kCoursesFolder}), 0, 2);
        return false;
    }
    // Anything already there (a user's own file, or a built-in one a user changed) stays.
    const auto missing = [this](const platform::MacRomanText& name, std::string_view) {
        return !platform::fs::existsNoFollow(m_extPath + platform::macRomanToUtf8(name));
    };
    if (!targetStaysInside(m_extPath) || !collectPending("course file", missing))
        return false;
    const std::vector<platform::MacRomanText> pending = pendingNames();
    if (pending.empty()) {
        m_bUpToDate = true;
        mPackage.clear();
        return false;
    }
    // The writing step does not make folders, so both levels must exist for every kept entry
    // before the first step runs. Folders already made stay when a later one fails.
    for (const auto& name : pending)
        if (!prepareFolders(platform::macRomanToUtf8(name)))
            return false;
    beginUnpacking("Unpacking courses", static_cast<std::uint32_t>(pending.size()));
    return true;
}

bool CoursePackageUnpacker::prepareFolders(const std::string& utf8Name)
{
    const auto parts = partsOf(utf8Name);
    std::string folder = m_extPath;
    // The last part is the file and is left out: for "a/b/c" the loop handles "a/" and then
    // "a/b/", the parent always before its child.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        if (!platform::fs::isDirectory(folder + parts[i]))
            ObjUtils::createFolderUsingCFURL(folder, parts[i], nullptr);
        folder += parts[i] + "/";
        if (!platform::fs::isDirectory(folder)) {
            mPackage.clear();
            LumAlert::message(
                formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseFolderNotMadeErr), {parts[i]}), 0, 2);
            return false;
        }
        // Checked at each level before the next is made, so no folder is created through a link
        // that leads out.
        if (!targetStaysInside(folder))
            return false;
    }
    return true;
}

bool CoursePackageUnpacker::nextEntry(platform::MacRomanText& name, std::size_t& contentStart, std::size_t& contentEnd)
{
    return nextPendingEntry(name, contentStart, contentEnd);
}
