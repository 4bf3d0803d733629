/*
 * Reads the themes and their sets once, in the constructor, into two lists that run in parallel:
 * entry i of one belongs to entry i of the other. The set queries go through the current theme
 * index and answer as for an empty list when it fits no theme.
 */
#include "course/files/CourseTheme.h"

#include "core/lists/ListSupport.h"
#include "course/files/CourseFolders.h"

#include <utility>

CourseTheme::CourseTheme()
    : themes(CourseFolders::folderList(CourseFolders::coursesPath()))
{
    for (const LumFileList::Entry& theme : themes.list())
        mSetArray.push_back(CourseFolders::folderList(theme.path + "/"));
}

void CourseTheme::sortWithArray(const std::vector<std::string>& names)
{
    // The same walk as LumFileList::sortWithArray, so that each set list stays with its theme.
    std::vector<LumFileList> sorted;
    // Has to finish before the themes are sorted, because i refers to their old order. With themes
    // A, B, C and names C, A, the set lists of C and A are kept in that order.
    for (const std::string& name : names)
        for (int i = 0; i < themes.count(); ++i)
            if (themes.fileNameAtIndex(i) == name)
                sorted.push_back(mSetArray[static_cast<std::size_t>(i)]);
    themes.sortWithArray(names);
    mSetArray = std::move(sorted);
}

const LumFileList* CourseTheme::currentSets() const
{
    // Sorting leaves the index as it was, so it may now mean another theme or none.
    return listsupport::validIndex(mThemeIndex, mSetArray.size()) ? &mSetArray[static_cast<std::size_t>(mThemeIndex)]
                                                                  : nullptr;
}

int CourseTheme::setCount() const
{
    const LumFileList* sets = currentSets();
    return sets ? sets->count() : 0;
}

const std::string& CourseTheme::setAtIndex(int index) const
{
    const LumFileList* sets = currentSets();
    return sets ? sets->fileNameAtIndex(index) : listsupport::emptyText();
}

int CourseTheme::indexOfSetString(const std::string& name) const
{
    const LumFileList* sets = currentSets();
    return sets ? sets->indexOfEqualString(name) : -1;
}
