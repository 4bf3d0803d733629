/*
 * Brings text from files, strings and the clipboard into the reading window and writes the
 * window's text back to disk. File loads meet in one method that picks a reader by kind and size;
 * they then pass through a common last step that sets the word count, label, text and clipboard
 * flag together. That step runs only after reading has succeeded, which is why a failed or
 * cancelled load leaves the window untouched. The recent list is updated by the outer loaders,
 * after the load.
 */
#include "reading/text/FileMenuPresenter.h"

#include "core/files/LumFile.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/stores/RecentDocuments.h"
#include "reading/text/LargeTextLoad.h"
#include "reading/text/ReadingWindowText.h"
#include "reading/text/TextLoadProgress.h"

#include <cstdio>

namespace {

// The format must hold exactly one %d, as it is handed to snprintf unchecked. The longest label
// used here, "Clipboard: (%d Words)", stays far below 64 characters for any 32-bit count.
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
    // Only the last extension goes, so "a.b.txt" becomes "a.b"; a dot in first place is kept, or
    // ".notes" would end up with no name at all.
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

} // namespace

FileMenuPresenter::FileMenuPresenter(
    ReadingWindowText& window, RecentDocuments& recent, StoryReader readStory, StoredMacRomanCheck isStoredMacRoman)
    : mWindow(window)
    , mRecent(recent)
    , mReadStory(std::move(readStory))
    , mIsStoredMacRoman(std::move(isStoredMacRoman))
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
    return platform::macRomanToUtf8(platform::MacRomanText(bytes));
}

std::string FileMenuPresenter::progressMessage(const std::string& path, std::uint64_t size)
{
    constexpr std::uint64_t kMiB = 1024u * 1024u;
    // Adding half a MiB before dividing rounds to the nearest: 5.5 MiB is shown as 6 MB, while 5.4
    // MiB is shown as 5 MB.
    std::string message = "Reading \"" + platform::fs::lastComponent(path) + "\" ("
        + std::to_string((size + kMiB / 2) / kMiB) + " MB)...";
    // Compares the exact size and not the rounded one, so a file one byte over 16 MiB is shown as
    // 16 MB and still gets the notice.
    if (size > kAutoLoadMaxBytes)
        message += "\n\nA text larger than " + std::to_string(kAutoLoadMaxBytes / kMiB)
            + " MB is not loaded by itself at logon: it stays among the recent documents for you to open.";
    return message;
}

void FileMenuPresenter::show(
    std::string text, TextEncoding encoding, std::int32_t words, const std::string& path, TextOffset position)
{
    m_nWordCount = words;
    mWindow.setFileLabel(fileLabel(path, m_nWordCount));
    // Has to be worked out before the text is moved into the window on the next line. The alert
    // waits until the window has been filled.
    const bool noTextLayer = std::string_view(text).starts_with(kNoTextFound);
    mWindow.loadTextBuffer(std::move(text), encoding, path, position);
    mWindow.setClipboardStatus(false);
    if (noTextLayer)
        LumAlert::errorMessage(ErrorKeys::kImagePDF, 0, 1);
}

FileMenuPresenter::LargeLoad FileMenuPresenter::loadLargeText(
    const std::string& path, TextOffset position, bool storedMacRoman)
{
    const std::optional<std::uint64_t> size = platform::fs::fileSize(path);
    // A file of exactly 4 MiB, or one whose size cannot be found, goes to the whole-file reader,
    // which then does the reporting.
    if (!size || *size <= kProgressBytes)
        return LargeLoad::NotLarge;
    LargeTextLoad load;
    if (const std::int32_t rc = load.open(path); rc != platform::kNoErr) {
        LumAlert::displayNSErrorCode(rc);
        return LargeLoad::Failed;
    }
    if (mProgress)
        mProgress->begin(progressMessage(path, load.size()));
    LargeTextLoad::Step step = LargeTextLoad::Step::Going;
    bool cancelled = false;
    while (step == LargeTextLoad::Step::Going && !cancelled) {
        step = load.step();
        // The view is asked only while there is more to read, so a load that has just finished or
        // failed can no longer turn into a cancelled one. Without a view the loop runs to its end.
        cancelled = mProgress && step == LargeTextLoad::Step::Going && !mProgress->advance(load.fraction());
    }
    // Placed ahead of all the returns below, so that each begin() is matched by an end() on
    // cancel, failure and success alike, and before an alert appears.
    if (mProgress)
        mProgress->end();
    if (cancelled)
        return LargeLoad::Cancelled; // the user's choice: nothing to tell
    if (step == LargeTextLoad::Step::Failed) {
        // A file that turns out to be a story is not an error here: NotLarge sends the caller on
        // to the whole-file reader, and no alert is shown.
        if (load.isStory())
            return LargeLoad::NotLarge;
        LumAlert::displayNSErrorCode(platform::kIoErr);
        return LargeLoad::Failed;
    }
    // Encoding and word count are put into locals before takeText(), because the order in which a
    // call's arguments are evaluated is not fixed.
    const TextEncoding encoding = storedMacRoman ? TextEncoding::MacRoman : load.encoding();
    const std::int32_t words = load.wordCount();
    show(load.takeText(), encoding, words, path, position);
    return LargeLoad::Loaded;
}

bool FileMenuPresenter::loadMaterialFromFileName(const std::string& path, TextOffset position, bool isStory, bool isPDF)
{
    if (path.empty() || !platform::fs::isRegularFile(path)) {
        LumAlert::displayNSErrorCode(platform::kFnfErr);
        return false;
    }
    // The check is optional and empty by default; calling an empty std::function would throw,
    // hence the test before the call.
    const bool storedMacRoman = !isStory && !isPDF && mIsStoredMacRoman && mIsStoredMacRoman(path);
    if (!isStory && !isPDF) {
        // Read piece by piece, so that the window answers and Cancel works meanwhile.
        const LargeLoad large = loadLargeText(path, position, storedMacRoman);
        // Loaded, Failed and Cancelled all end the load here, since anything needing an alert has
        // already had it. Going on would read the file a second time.
        if (large != LargeLoad::NotLarge)
            return large == LargeLoad::Loaded;
    }
    std::optional<std::string> text;
    TextEncoding encoding = TextEncoding::MacRoman;
    if (isStory) {
        // A presenter built without a story reader treats each story as unreadable and tells the
        // user so.
        std::optional<platform::MacRomanText> story = mReadStory ? mReadStory(path) : std::nullopt;
        if (!story) {
            LumAlert::message(
                formatWithStrings(LumAlert::errorText(ErrorKeys::kStoryNotReadable), {storyName(path)}), 0, 1);
            return false;
        }
        // A story is Mac Roman even where its bytes would also read as UTF-8.
        text = story->bytes();
    } else {
        // The reader tells the user why a text file could not be read.
        text = LumFile::readBufferFromFileCF(path, isPDF, &encoding);
        if (!text)
            return false;
        // A user's own document may be UTF-8; what the program stores is Mac Roman.
        if (storedMacRoman)
            encoding = TextEncoding::MacRoman;
    }
    // Cleaning comes before counting, so that the label's number belongs to the text the window
    // receives.
    LumFile::cleanData(*text, true);
    const std::int32_t words = LumFile::getWordCount(*text);
    show(std::move(*text), encoding, words, path, position);
    return true;
}

bool FileMenuPresenter::loadDocument(const std::string& path, TextOffset position, bool noteRecent)
{
    if (!loadMaterialFromFileName(path, position, isStoryPath(path), isPdfPath(path)))
        return false;
    // Reached only once the document is in the window. The result is ignored because the document
    // is open whether or not the list could be saved.
    if (noteRecent)
        (void)mRecent.noteNewRecentDocument(path); // a failed save is told by the list
    return true;
}

bool FileMenuPresenter::loadPlainText(const std::string& path)
{
    // Both flags are false whatever the extension says, so the file is read as plain text and not
    // sorted by kind as in loadDocument().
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
    // The string is UTF-8 but is handed on as Mac Roman, so characters without a Mac Roman
    // equivalent do not survive the conversion.
    std::string bytes = platform::utf8ToMacRomanLossy(text).bytes();
    m_nWordCount = LumFile::getWordCount(bytes);
    mWindow.setFileLabel(withWordCount("Text: (%d Words)", m_nWordCount));
    mWindow.loadTextFromClipboardBuffer(std::move(bytes), TextEncoding::MacRoman);
}

void FileMenuPresenter::paste(const std::string& utf8)
{
    // Works on a copy because cleanData() edits its argument in place. Unlike the text passed to
    // loadMaterialFromText(), the bytes stay UTF-8.
    std::string bytes = utf8;
    LumFile::cleanData(bytes, false);
    m_nWordCount = LumFile::getWordCount(bytes);
    mWindow.setFileLabel(withWordCount("Clipboard: (%d Words)", m_nWordCount));
    mWindow.loadTextFromClipboardBuffer(std::move(bytes), TextEncoding::Utf8);
}

bool FileMenuPresenter::saveAs(const std::string& path)
{
    const std::string utf8 = textAsUtf8(mWindow.bufferAndSize(), mWindow.textEncoding());
    // An empty path is handled as a failed save, with the same alert, and nothing is written.
    if (path.empty() || platform::fs::writeFileAtomically(path, utf8) != platform::kNoErr) {
        LumAlert::errorMessage(ErrorKeys::kSaveFileError, 0, 1); // the flag stays: nothing was saved
        return false;
    }
    mWindow.setClipboardStatus(false);
    return true;
}

void FileMenuPresenter::loadDefaultFile(const std::string& examplePath)
{
    // A document too large to read unasked is left for the user; the next one is taken.
    for (const std::string& recent : mRecent.recentDocuments()) {
        const std::optional<std::uint64_t> size = platform::fs::fileSize(recent);
        // Documents that have gone, have no readable size or are over 16 MiB are passed over
        // silently; one of exactly 16 MiB is still loaded.
        if (!platform::fs::isRegularFile(recent) || !size || *size > kAutoLoadMaxBytes)
            continue;
        // Passing false keeps the start-up load from being noted, so the order of the recent list
        // stays as it was.
        if (loadDocument(recent, 0, false))
            return;
        // Only the first suitable document is tried. If it fails to load, the example text comes
        // next and not an older document, so the user does not meet a row of alerts.
        break;
    }
    if (platform::fs::isRegularFile(examplePath) && loadMaterialFromFileName(examplePath, 0, false, false))
        return;
    loadMaterialFromText(kFallbackText);
}
