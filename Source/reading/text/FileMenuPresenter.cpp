#include "reading/text/FileMenuPresenter.h"

#include "core/files/LumFile.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/stores/RecentDocuments.h"
#include "reading/text/ReadingWindowText.h"

#include <cstdio>

namespace {

std::string withWordCount(const char* format, std::int32_t words)
{
    char label[64];
    std::snprintf(label, sizeof label, format, static_cast<int>(words));
    return label;
}

// The file's name without its extension, as a story is named to the user.
std::string storyName(const std::string& path)
{
    std::string name = platform::fs::lastComponent(path);
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

} // namespace

FileMenuPresenter::FileMenuPresenter(ReadingWindowText& window, RecentDocuments& recent, StoryReader readStory)
    : mWindow(window)
    , mRecent(recent)
    , mReadStory(std::move(readStory))
{
}

std::string FileMenuPresenter::fileLabel(const std::string& path, std::int32_t words)
{
    return "File: " + platform::fs::lastComponent(path) + " (" + std::to_string(words) + " Words)";
}

std::string FileMenuPresenter::textAsUtf8(std::string_view bytes, TextEncoding encoding)
{
    // Only a valid UTF-8 text is loaded as UTF-8; should its bytes be anything else, every
    // byte is still a Mac Roman character, so the saved file is valid UTF-8 either way.
    if (encoding == TextEncoding::Utf8 && platform::isValidUtf8(bytes))
        return std::string(bytes);
    return platform::macRomanToUtf8(bytes);
}

bool FileMenuPresenter::loadMaterialFromFileName(const std::string& path, TextOffset position, bool isStory, bool isPDF)
{
    if (path.empty() || !platform::fs::isRegularFile(path)) {
        LumAlert::displayNSErrorCode(platform::kFnfErr);
        return false;
    }
    std::optional<std::string> text;
    TextEncoding encoding = TextEncoding::MacRoman;
    if (isStory) {
        text = mReadStory ? mReadStory(path) : std::nullopt;
        if (!text) {
            LumAlert::message(
                formatWithStrings(LumAlert::errorText(ErrorKeys::kStoryNotReadable), {storyName(path)}), 0, 1);
            return false;
        }
        encoding = platform::isValidUtf8(*text) ? TextEncoding::Utf8 : TextEncoding::MacRoman;
    } else {
        // The reader tells the user why a text file could not be read.
        text = LumFile::readBufferFromFileCF(path, isPDF, &encoding);
        if (!text)
            return false;
    }
    LumFile::cleanData(*text, true);
    m_nWordCount = LumFile::getWordCount(*text);
    mWindow.setFileLabel(fileLabel(path, m_nWordCount));
    const bool noTextLayer = std::string_view(*text).starts_with(kNoTextFound);
    mWindow.loadTextBuffer(std::move(*text), encoding, path, position);
    mWindow.setClipboardStatus(false);
    if (noTextLayer)
        LumAlert::errorMessage(ErrorKeys::kImagePDF, 0, 1);
    return true;
}

bool FileMenuPresenter::loadDocument(const std::string& path, TextOffset position, bool noteRecent)
{
    if (!loadMaterialFromFileName(path, position, isStoryPath(path), isPdfPath(path)))
        return false;
    if (noteRecent)
        (void)mRecent.noteNewRecentDocument(path); // a failed save is told by the list
    return true;
}

bool FileMenuPresenter::loadPlainText(const std::string& path)
{
    if (!loadMaterialFromFileName(path, 0, false, false))
        return false;
    (void)mRecent.noteNewRecentDocument(path);
    return true;
}

bool FileMenuPresenter::loadStory(const std::string& path)
{
    if (!loadMaterialFromFileName(path, 0, true, false))
        return false;
    (void)mRecent.noteNewRecentDocument(path);
    return true;
}

void FileMenuPresenter::loadMaterialFromText(const std::string& text)
{
    std::string bytes = platform::utf8ToMacRomanLossy(text);
    m_nWordCount = LumFile::getWordCount(bytes);
    mWindow.setFileLabel(withWordCount("Text: (%d Words)", m_nWordCount));
    mWindow.loadTextFromClipboardBuffer(std::move(bytes), TextEncoding::MacRoman);
}

void FileMenuPresenter::paste(const std::string& utf8)
{
    std::string bytes = utf8;
    LumFile::cleanData(bytes, false);
    m_nWordCount = LumFile::getWordCount(bytes);
    mWindow.setFileLabel(withWordCount("Clipboard: (%d Words)", m_nWordCount));
    mWindow.loadTextFromClipboardBuffer(std::move(bytes), TextEncoding::Utf8);
}

bool FileMenuPresenter::saveAs(const std::string& path)
{
    const std::string utf8 = textAsUtf8(mWindow.bufferAndSize(), mWindow.textEncoding());
    if (path.empty() || platform::fs::writeFileAtomically(path, utf8) != platform::kNoErr) {
        LumAlert::errorMessage(ErrorKeys::kSaveFileError, 0, 1); // the flag stays: nothing was saved
        return false;
    }
    mWindow.setClipboardStatus(false);
    return true;
}

void FileMenuPresenter::loadDefaultFile(const std::string& examplePath)
{
    if (const std::optional<std::string> recent = mRecent.newestExistingDocument())
        if (loadDocument(*recent, 0, false))
            return;
    if (platform::fs::isRegularFile(examplePath) && loadMaterialFromFileName(examplePath, 0, false, false))
        return;
    loadMaterialFromText(kFallbackText);
}
