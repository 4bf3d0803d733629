/*
 * Lists a set's stories, drops the ones without a quiz, and later reads the story or the quiz of
 * an entry by its index. The constructor fills the list from the set name, and getFileCount builds
 * each path afresh from that name and the entry's.
 */
#include "training/comptests/TestFilesList.h"

#include "training/comptests/TestFiles.h"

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
        m_pStringArray.clear();
        m_pFSRefArray.clear();
        return;
    }
    if (!generateFileList(folder, std::string("sty"), true))
        return;
    LumCat quizzes;
    if (!quizzes.generateFileList(folder, std::string("tst"), true))
        return;
    // Walks from the last entry to the first, so that a deletion does not shift the indices still
    // to be visited.
    for (int i = count() - 1; i >= 0; --i)
        if (!quizzes.isDuplicate(getStringAtIndex(i)))
            deleteItemAtIndex(i);
}

std::optional<platform::MacRomanText> TestFilesList::getFileCount(
    int index, std::string& testName, bool isTest, bool fromEditor, bool keepFormat) const
{
    testName.clear();
    if (index < 0 || index >= count())
        return std::nullopt;
    testName = getStringAtIndex(index);
    const std::string path = isTest ? TestFiles::quizPath(m_setName, testName)
                                    : TestFiles::filePath(m_setName, testName, TestFiles::kStoryExtension);
    if (path.empty())
        return std::nullopt;
    return TestFiles::getStoryFileFromURL(path, fromEditor, keepFormat);
}
