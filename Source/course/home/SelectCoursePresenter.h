#pragma once

#include <memory>
#include <string>
#include <vector>

class Course;
class CourseTheme;

/// The course chooser's rules: the themes in their fixed order, the sets of the chosen theme
/// by their display names, the courses of the chosen set, and the stored choice as the
/// starting point (a stored theme or set that is gone falls back to the first, and the
/// preference is corrected).
class SelectCoursePresenter final {
public:
    SelectCoursePresenter();
    ~SelectCoursePresenter();
    SelectCoursePresenter(const SelectCoursePresenter&) = delete;
    SelectCoursePresenter& operator=(const SelectCoursePresenter&) = delete;

    /// The only themes offered, in this order.
    static const std::vector<std::string>& themeOrder();

    /// Reads the folders anew and selects the stored choice.
    void initialize();
    const std::vector<std::string>& themes() const { return mThemes; }
    /// The display names of the sets of the selected theme.
    const std::vector<std::string>& setLabels() const { return mSetLabels; }
    const std::vector<std::string>& courses() const { return mCourses; }
    int themeIndex() const { return mThemeIndex; }
    int setIndex() const { return mSetIndex; }
    int courseIndex() const { return mCourseIndex; }

    /// Another theme: its sets are listed anew and the set at the same place is kept when the
    /// theme has one there, else the first.
    void selectTheme(int index);
    void selectSet(int index);
    void selectCourse(int index);

    std::string courseThemeName() const;
    /// The set's folder name (not its display name).
    std::string courseSetName() const;
    std::string courseName() const;

private:
    void loadCourses();

    std::unique_ptr<CourseTheme> mThemeList;
    std::unique_ptr<Course> mCourseList;
    std::vector<std::string> mThemes;
    std::vector<std::string> mSetLabels;
    std::vector<std::string> mCourses;
    int mThemeIndex = -1;
    int mSetIndex = -1;
    int mCourseIndex = -1;
};
