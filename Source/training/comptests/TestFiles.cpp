/*
 * Maps set and test names to paths under "Tests" and reads, saves, copies and deletes what is
 * there. No state is kept: each call works its path out again, and an empty path means that a name
 * or the data folder cannot be used. Quizzes are found through quizPath, which allows for another
 * letter case, while stories go by their exact name. Text is unscrambled and then cleaned on the
 * way in, and scrambled in saveFile on the way out.
 */
#include "training/comptests/TestFiles.h"

#include "core/exchange/ImportExport.h"
#include "core/files/DataFolder.h"
#include "core/files/LumFile.h"
#include "core/files/ObjUtils.h"
#include "core/files/StoryScramble.h"
#include "core/lists/LumCat.h"
#include "core/lists/LumStringList.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "training/comptests/TextFileRules.h"

namespace fs = platform::fs;

namespace {

constexpr char kTestsFolderName[] = "Tests";

/// Removes a file or a link standing at the path; true when nothing is left there.
bool removeIfPresent(const std::string& path)
{
    // Looks at the link itself, so one whose target is gone still counts as present and is
    // removed.
    if (!fs::existsNoFollow(path))
        return true;
    return fs::removeFile(path);
}

} // namespace

std::string TestFiles::testsFolderPath()
{
    // Joined without a separator, so externalPath has to end in "/".
    return ObjUtils::hasExternalDir() ? ObjUtils::externalPath() + kTestsFolderName + "/" : std::string();
}

std::string TestFiles::testSetFolderPath(const std::string& setName)
{
    return ObjUtils::setPath(kTestsFolderName, setName);
}

std::int32_t TestFiles::getParentRef(std::string& folder)
{
    const std::string path = testsFolderPath();
    if (path.empty() || !fs::isRealDirectory(path))
        return platform::kDirNotFoundErr;
    // Set only on success; on failure the caller's string stays as it was.
    folder = path;
    return platform::kNoErr;
}

std::string TestFiles::filePath(const std::string& setName, const std::string& testName, const std::string& ext)
{
    const std::string folder = testSetFolderPath(setName);
    // The empty set path is passed on as empty, otherwise the test name and extension alone would
    // form a path.
    return folder.empty() ? std::string() : DataFolder::setPathIn(folder, testName, ext);
}

std::string TestFiles::quizPath(const std::string& setName, const std::string& testName)
{
    const std::string exact = filePath(setName, testName, kQuizExtension);
    // An unusable name ends here, and an exact match spares the folder listing.
    if (exact.empty() || fs::existsNoFollow(exact))
        return exact;
    LumCat quizzes;
    // For the test "Moon" with only "moon.tst" on disk, the exact path is missing, the listing
    // yields "moon", and the path returned ends in "moon.tst".
    if (quizzes.generateFileList(testSetFolderPath(setName), std::string("tst"), true))
        for (int i = 0; i < quizzes.count(); ++i)
            if (LumStringList::equalIgnoringCase(quizzes.getStringAtIndex(i), testName))
                return filePath(setName, quizzes.getStringAtIndex(i), kQuizExtension);
    // With no match the exact path is returned, which lets saveQuizFile create a new quiz.
    return exact;
}

std::optional<std::string> TestFiles::getURLRefFromSet(
    const std::string& setName, const std::string& testName, const std::string& ext)
{
    // Only ".tst" gets the lookup without regard to case; other extensions must match exactly.
    const std::string path = ext == kQuizExtension ? quizPath(setName, testName) : filePath(setName, testName, ext);
    if (path.empty() || !fs::isRegularFile(path))
        return std::nullopt;
    return path;
}

std::optional<platform::MacRomanText> TestFiles::getStoryFileFromURL(
    const std::string& path, bool fromEditor, bool keepFormat)
{
    // Asked before the read, so a file the text rules refuse is never loaded.
    if (!readableTextFile(path))
        return std::nullopt;
    auto text = platform::fs::readFile(path);
    if (!text)
        return std::nullopt;
    stripMarkerAndUnscramble(*text);
    LumFile::cleanTest(*text, fromEditor, keepFormat);
    return platform::MacRomanText(std::move(*text));
}

std::optional<platform::MacRomanText> TestFiles::getQuizFileFromURL(const std::string& path)
{
    // Not from the editor, format kept: the quiz depends on its line structure.
    return getStoryFileFromURL(path, false, true);
}

std::int32_t TestFiles::saveFile(const std::string& text, const std::string& path)
{
    if (path.empty())
        return platform::kParentNotFoundErr;
    // Saving never creates a set: the folder must already be there, so a save into a removed set
    // fails.
    if (!fs::isRealDirectory(fs::parentPath(path)))
        return platform::kDirNotFoundErr;
    return fs::writeFileAtomically(path, scrambleStory(text));
}

std::int32_t TestFiles::saveStoryFile(
    const platform::MacRomanText& text, const std::string& testName, const std::string& setName)
{
    return saveFile(text.bytes(), filePath(setName, testName, kStoryExtension));
}

std::int32_t TestFiles::saveQuizFile(
    const platform::MacRomanText& text, const std::string& testName, const std::string& setName)
{
    // quizPath makes the save replace an existing "moon.tst" instead of putting a "Moon.tst"
    // beside it.
    return saveFile(text.bytes(), quizPath(setName, testName));
}

bool TestFiles::removeStoryAndTestFromName(const std::string& testName, const std::string& setName)
{
    const std::string story = filePath(setName, testName, kStoryExtension);
    const std::string quiz = quizPath(setName, testName);
    // Both paths are settled before the first deletion, so an unusable name removes nothing.
    if (story.empty() || quiz.empty())
        return false;
    // Each removal runs on its own line; joined directly with &&, a story that could not be
    // deleted would leave the quiz untried.
    const bool storyGone = removeIfPresent(story);
    const bool quizGone = removeIfPresent(quiz);
    return storyGone && quizGone;
}

bool TestFiles::createTestSet(const std::string& setName)
{
    std::string parent;
    if (getParentRef(parent) != platform::kNoErr || testSetFolderPath(setName).empty())
        return false;
    return ObjUtils::createFolderUsingCFURL(parent, setName, nullptr) == platform::kNoErr;
}

bool TestFiles::duplicateTestSet(const std::string& setName, const std::string& newSet)
{
    const std::string from = testSetFolderPath(setName);
    // The source name is tested first, so one that cannot be a set leaves no new folder behind.
    if (from.empty() || !createTestSet(newSet))
        return false;
    return ObjUtils::copyFolderFrom(from, testSetFolderPath(newSet));
}

bool TestFiles::removeTestSet(const std::string& setName)
{
    std::string parent;
    const std::string folder = testSetFolderPath(setName);
    // parent serves only to show that "Tests" is usable; the deletion works on the set's own
    // folder.
    if (getParentRef(parent) != platform::kNoErr || folder.empty())
        return false;
    return ObjUtils::removeFolderWithFSRef(folder, false);
}

bool TestFiles::exportTestSet(const std::string& setName, const std::string& exportPath)
{
    const std::string folder = testSetFolderPath(setName);
    // A set whose folder is missing answers false before the exchange is started.
    if (folder.empty() || !fs::isRealDirectory(folder))
        return false;
    return ImportExport::exportCompTestSet(folder, exportPath);
}

bool TestFiles::importTestSet(const std::string& setName, const std::string& exportPath)
{
    // The exchange takes the file first, then the set to create and the folder that will hold it.
    return ImportExport::importCompTestSet(exportPath, setName, testsFolderPath());
}
