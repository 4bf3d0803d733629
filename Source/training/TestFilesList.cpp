/*
 * Lists a set's stories on construction by taking its "sty" files and striking those without a
 * quiz.
 */
#include "training/TestFilesList.h"

#include "training/TestFiles.h"

TestFilesList::TestFilesList(const std::string& setName)
    : m_setName(setName)
{
    generateList();
}

std::string TestFilesList::getPath() const
{
    return TestFiles::testSetFolderPath(m_setName);
}

void TestFilesList::generateList()
{
    const std::string folder = getPath();
    if (folder.empty()) {
        // Both arrays are emptied, so nothing from an earlier call remains.
        m_pStringArray.clear();
        m_pFSRefArray.clear();
        return;
    }
    if (!generateFileList(folder, std::string("sty"), true))
        return;
    LumCat quizzes;
    if (!quizzes.generateFileList(folder, std::string("tst"), true))
        return;
    // Runs backwards, so a deletion does not shift indexes still to be visited.
    for (int i = count() - 1; i >= 0; --i)
        if (!quizzes.isDuplicate(getStringAtIndex(i)))
            deleteItemAtIndex(i);
}
