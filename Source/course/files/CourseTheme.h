#pragma once

#include "core/lists/LumFileList.h"

#include <string>
#include <vector>

/// The course themes (the real folders of "Courses") and, for each theme, its sets (the real
/// folders inside it), as they are when the object is made. Theme and set lookups compare
/// names ignoring case.
class CourseTheme final {
public:
    CourseTheme();

    /// Keeps only the themes named in the array (exactly, case counts), in the array's order;
    /// each theme keeps its own sets.
    void sortWithArray(const std::vector<std::string>& names);

    int themeCount() const { return themes.count(); }
    /// The theme's name; empty for an index outside the list.
    const std::string& themeAtIndex(int index) const { return themes.fileNameAtIndex(index); }
    int indexOfThemeString(const std::string& name) const { return themes.indexOfEqualString(name); }

    /// Makes the theme the one the set operations refer to.
    void setThemeByIndex(int index) { mThemeIndex = index; }
    /// The sets of the current theme: none while it is outside the list.
    int setCount() const;
    const std::string& setAtIndex(int index) const;
    int indexOfSetString(const std::string& name) const;

private:
    const LumFileList* currentSets() const;

    LumFileList themes;
    std::vector<LumFileList> mSetArray; // one per theme, in the order of themes
    int mThemeIndex = 0;
};
