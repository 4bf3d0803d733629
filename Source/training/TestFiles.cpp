/*
 * Resolves the folder of a test set under "Tests" and reads its files through a fixed chain: load,
 * unscramble, then clean, so that cleanTest gets the bytes already unscrambled.
 */
#include "training/TestFiles.h"

#include "core/files/LumFile.h"
#include "core/files/ObjUtils.h"
#include "core/files/StoryScramble.h"
#include "platform/FileSystem.h"

std::string TestFiles::testSetFolderPath(const std::string& setName)
{
    return ObjUtils::setPath("Tests", setName);
}

std::optional<std::string> TestFiles::getStoryFileFromURL(const std::string& path, bool fromEditor, bool keepFormat)
{
    auto text = platform::fs::readFile(path);
    if (!text)
        return std::nullopt;
    stripMarkerAndUnscramble(*text);
    LumFile::cleanTest(*text, fromEditor, keepFormat);
    return text;
}
