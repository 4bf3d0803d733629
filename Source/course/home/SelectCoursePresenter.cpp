/*
 * Keeps the theme, set and course choices of the course selection. Control runs downwards:
 * choosing a theme refills the sets, and choosing a theme or set reloads the courses. initialize
 * must come first, as it makes the theme list the others use; it starts from the choices stored in
 * the preferences and falls back to the first entry where a stored one is not found.
 */
#include "course/home/SelectCoursePresenter.h"

#include "core/messages/DisplayKeys.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "course/files/Course.h"
#include "course/files/CourseTheme.h"
#include "platform/text/StringTables.h"

SelectCoursePresenter::SelectCoursePresenter() = default;
// Defined where Course and CourseTheme are complete types, which deleting them through a
// std::unique_ptr requires.
SelectCoursePresenter::~SelectCoursePresenter() = default;

// Also acts as a filter: a theme folder whose name is not here, letter for letter, is dropped by
// the sort.
const std::vector<std::string>& SelectCoursePresenter::themeOrder()
{
    static const std::vector<std::string> order
        = {"General", "American History", "Earth & Space Science", "Famous People", "Fun Facts", "SAT-ACT Test Prep"};
    return order;
}

void SelectCoursePresenter::initialize()
{
    mThemeList = std::make_unique<CourseTheme>();
    mThemeList->sortWithArray(themeOrder());
    CurrentPrefs& prefs = CurrentPrefs::instance();
    mThemes.clear();
    for (int i = 0; i < mThemeList->themeCount(); ++i)
        mThemes.push_back(mThemeList->themeAtIndex(i));
    mSetLabels.clear();
    mCourses.clear();
    mCourseList.reset();
    mThemeIndex = mSetIndex = mCourseIndex = -1;
    // Leaves before the preferences are touched, and before front() is called on an empty list.
    if (mThemes.empty())
        return;

    int theme = mThemeList->indexOfThemeString(prefs.stringValue(PrefKeys::kLastCourseTheme));
    if (theme < 0) {
        theme = 0;
        prefs.setStringValue(mThemes.front(), PrefKeys::kLastCourseTheme);
        prefs.savePrefsFile();
    }
    mThemeIndex = -1;
    selectTheme(theme);
    // Only valid after selectTheme, which points the theme list at the theme whose sets are
    // searched.
    const int set = mThemeList->indexOfSetString(prefs.stringValue(PrefKeys::kLastCourseSet));
    if (set < 0 && mThemeList->setCount() > 0) {
        prefs.setStringValue(mThemeList->setAtIndex(0), PrefKeys::kLastCourseSet);
        prefs.savePrefsFile();
    }
    // With no sets, selectSet ignores index 0 and the set index stays -1.
    selectSet(set < 0 ? 0 : set);
}

// The set position carries over between themes: position 2 stays 2 in a theme of five sets, while
// position 4 becomes 0 in a theme of three.
void SelectCoursePresenter::selectTheme(int index)
{
    if (!mThemeList || index < 0 || index >= static_cast<int>(mThemes.size()))
        return;
    mThemeIndex = index;
    mThemeList->setThemeByIndex(index);
    auto& tables = platform::StringTables::instance();
    mSetLabels.clear();
    for (int i = 0; i < mThemeList->setCount(); ++i) {
        const std::string& set = mThemeList->setAtIndex(i);
        // The label is only for display; paths are built from the folder name, which courseSetName
        // takes from the theme list.
        mSetLabels.push_back(tables.has(DisplayKeys::kTable, set) ? tables.text(DisplayKeys::kTable, set) : set);
    }
    // The set list is refilled for the new theme; a place it lacks moves to the first set.
    if (mSetIndex < 0 || mSetIndex >= static_cast<int>(mSetLabels.size()))
        mSetIndex = mSetLabels.empty() ? -1 : 0;
    loadCourses();
}

void SelectCoursePresenter::selectSet(int index)
{
    if (index < 0 || index >= static_cast<int>(mSetLabels.size()))
        return;
    mSetIndex = index;
    loadCourses();
}

void SelectCoursePresenter::selectCourse(int index)
{
    if (index >= 0 && index < static_cast<int>(mCourses.size()))
        mCourseIndex = index;
}

void SelectCoursePresenter::loadCourses()
{
    mCourses.clear();
    // Cleared before the early return below, so that no index is left pointing into an empty list.
    mCourseIndex = -1;
    mCourseList = std::make_unique<Course>(courseThemeName(), courseSetName());
    mCourses = mCourseList->getCourseList();
    if (mCourses.empty())
        return;
    const int stored = mCourseList->indexOfEqualString(CurrentPrefs::instance().stringValue(PrefKeys::kLastCourse));
    // A stored course that this set lacks selects the first one, without changing the preference.
    mCourseIndex = stored < 0 ? 0 : stored;
}

std::string SelectCoursePresenter::courseThemeName() const
{
    return mThemeIndex >= 0 ? mThemes[static_cast<std::size_t>(mThemeIndex)] : std::string();
}

std::string SelectCoursePresenter::courseSetName() const
{
    if (!mThemeList || mSetIndex < 0)
        return {};
    return mThemeList->setAtIndex(mSetIndex);
}

std::string SelectCoursePresenter::courseName() const
{
    return mCourseIndex >= 0 ? mCourses[static_cast<std::size_t>(mCourseIndex)] : std::string();
}
