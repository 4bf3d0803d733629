/*
 * Keeps the course names of one theme and set, and parses a chosen course into a single definition
 * owned by the object. The names are listed on construction and again whenever the theme or set
 * changes, while the definition changes only through getCourseDef. The index and title lookups
 * work on the names alone.
 */
#include "course/files/Course.h"

#include "core/lists/ListSupport.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "course/files/CourseFileParser.h"
#include "course/files/CourseFolders.h"
#include "platform/text/MacRoman.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kOKButton = 0;
constexpr int kCritical = 2;

} // namespace

Course::Course(std::string themeName, std::string setName)
    : mThemeName(std::move(themeName))
    , mSetName(std::move(setName))
    , m_CourseDefPtr(std::make_unique<CourseDef>())
{
    listCourses();
}

void Course::listCourses()
{
    // Only the names are replaced: the definition still holds the last parsed course, even after a
    // move to another set.
    m_CourseList.clear();
    const LumFileList courses = CourseFolders::courseList(CourseFolders::setPath(mThemeName, mSetName));
    for (const LumFileList::Entry& entry : courses.list())
        m_CourseList.push_back(entry.name);
}

void Course::setThemeName(std::string themeName)
{
    mThemeName = std::move(themeName);
    // Changing both theme and set lists twice, the first time for the new theme with the old set.
    listCourses();
}

void Course::setSetName(std::string setName)
{
    mSetName = std::move(setName);
    listCourses();
}

bool Course::getCourseDef(const CourseDef*& courseDef, const std::string& courseName)
{
    // The address stays the same for the object's life, so a pointer from an earlier call shows
    // the newly parsed course too.
    courseDef = m_CourseDefPtr.get();
    const CourseFolders::FileText file = CourseFolders::readFile(
        CourseFolders::coursePath(mThemeName, mSetName, courseName), CourseFolders::kMaxCourseFileBytes);
    if (file.status != CourseFolders::ReadStatus::Read) {
        // Never the entries of the course parsed before.
        CourseFileParser::parse({}, *m_CourseDefPtr);
        LumAlert::errorMessage(ErrorKeys::kCourseFileError, kOKButton, kCritical);
        return false;
    }
    // True means that the file was read; nothing is concluded here about what the parser found in
    // it.
    CourseFileParser::parse(file.bytes, *m_CourseDefPtr);
    return true;
}

std::string Course::getCourseTitleAtIndex(int index) const
{
    // The index is tested before the cast, which would turn -1 into a huge position.
    return listsupport::validIndex(index, m_CourseList.size()) ? m_CourseList[static_cast<std::size_t>(index)]
                                                               : std::string();
}

std::string Course::getCourseTitleCStringAtIndex(int index) const
{
    // Listed names passed the name check, so each has a Mac Roman form.
    return platform::utf8ToMacRoman(getCourseTitleAtIndex(index)).value_or(platform::MacRomanText()).bytes();
}

int Course::indexOfEqualString(const std::string& name) const
{
    const auto found = std::find(m_CourseList.begin(), m_CourseList.end(), name);
    // The end iterator must be caught first, as its distance would equal the list's size and look
    // like an index.
    return found == m_CourseList.end() ? -1 : static_cast<int>(found - m_CourseList.begin());
}
