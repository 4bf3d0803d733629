#pragma once

#include "course/files/CourseDef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The courses of one theme and set, and the parser of their files. The course definition is
/// allocated once with the object and filled in place by each parse.
class Course final {
public:
    /// Lists the courses of the set's folder (see CourseFolders::courseList); a theme or set
    /// that "Courses" does not list, a missing folder or one without course files gives an
    /// empty list.
    Course(std::string themeName, std::string setName);
    Course(const Course&) = delete;
    Course& operator=(const Course&) = delete;

    /// Parses the course's file into the course definition and hands its address out through
    /// courseDef, whatever the outcome. A course the set's folder does not list, or whose file
    /// cannot be read, shows the critical alert "CourseFileError" and leaves the definition
    /// empty (no activities); the answer is then false.
    bool getCourseDef(const CourseDef*& courseDef, const std::string& courseName);

    int count() const { return static_cast<int>(m_CourseList.size()); }
    /// The course names (UTF-8), sorted ignoring case.
    const std::vector<std::string>& getCourseList() const { return m_CourseList; }
    /// The course's name; empty for an index outside the list.
    std::string getCourseTitleAtIndex(int index) const;
    /// The course's name in Mac Roman; empty for an index outside the list.
    std::string getCourseTitleCStringAtIndex(int index) const;
    /// Index of the course of exactly that name (case counts); -1 when none.
    int indexOfEqualString(const std::string& name) const;
    /// The activity count of the last parse (0 before the first).
    std::int32_t getCurrentNumActivities() const { return m_CourseDefPtr->numActivities; }
    /// The definition of the last parse.
    const CourseDef& courseDef() const { return *m_CourseDefPtr; }

    const std::string& themeName() const { return mThemeName; }
    const std::string& setName() const { return mSetName; }
    /// Each of these lists the courses of the new theme or set.
    void setThemeName(std::string themeName);
    void setSetName(std::string setName);

private:
    void listCourses();

    std::string mThemeName;
    std::string mSetName;
    std::vector<std::string> m_CourseList;
    std::unique_ptr<CourseDef> m_CourseDefPtr;
};
