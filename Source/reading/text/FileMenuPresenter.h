#pragma once

#include "core/files/TextEncoding.h"
#include "core/files/TextFileKind.h"
#include "platform/text/MacRomanText.h"
#include "reading/text/TextData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ReadingWindowText;
class RecentDocuments;
class TextLoadProgress;

/// The rules of the File menu's text loading: every way a text enters the reading window
/// ends in one of its loaders, which read, clean and count the text, write its source and
/// word count into the file label and hand the bytes on in their encoding. A load that fails
/// leaves the window's text, label and clipboard flag as they were, and the user is told why.
/// Files chosen by the user are noted among the recent documents once they have loaded.
class FileMenuPresenter final {
public:
    /// Reads a comprehension test story (marker removed, unscrambled, cleaned as a story) as
    /// the Mac Roman its file holds; nothing when it cannot be read.
    using StoryReader = std::function<std::optional<platform::MacRomanText>(const std::string& path)>;
    /// True for a text file that the program itself keeps in Mac Roman (a drill text): it is
    /// read as such even where its bytes would also read as UTF-8, whichever way it is opened.
    using StoredMacRomanCheck = std::function<bool(const std::string& path)>;

    /// The fallback text when nothing else can be loaded at start-up.
    static constexpr const char* kFallbackText = "This is a test and only a test";
    /// What the reader answers for a PDF document without a text layer begins with.
    static constexpr std::string_view kNoTextFound = "No Text Found in File";

    /// A text file larger than this is read piece by piece with its progress shown, and can
    /// be cancelled.
    static constexpr std::uint64_t kProgressBytes = 4u * 1024u * 1024u;
    /// The largest recent document loaded by itself at logon; a larger one stays in the list
    /// for the user to open.
    static constexpr std::uint64_t kAutoLoadMaxBytes = 16u * 1024u * 1024u;

    FileMenuPresenter(ReadingWindowText& window, RecentDocuments& recent, StoryReader readStory,
        StoredMacRomanCheck isStoredMacRoman = {});

    /// The window that shows the progress of large loads; none loads them without progress.
    void setProgressView(TextLoadProgress* view) { mProgress = view; }

    /// Reads the file as a story or as plain text or PDF text, and loads it at the position.
    bool loadMaterialFromFileName(const std::string& path, TextOffset position, bool isStory, bool isPDF);
    /// A document the user chose or handed over: loaded at the position as a story or a PDF
    /// by its extension, then noted among the recent documents when asked to.
    bool loadDocument(const std::string& path, TextOffset position, bool noteRecent);
    /// A drill text or an e-book: plain text, noted once it has loaded.
    bool loadPlainText(const std::string& path);
    /// A comprehension test story, noted once it has loaded.
    bool loadStory(const std::string& path);
    /// A text given as a string: no file, no cleaning; counts as clipboard text.
    void loadMaterialFromText(const std::string& text);
    /// The clipboard's text (UTF-8), cleaned and loaded; counts as clipboard text.
    void paste(const std::string& utf8);
    /// Writes the loaded text to the file as UTF-8 from its own encoding. Success clears the
    /// clipboard flag; a failure is told ("SaveFileError") and keeps it.
    bool saveAs(const std::string& path);
    /// The newest recent document that is still there and not over kAutoLoadMaxBytes, else
    /// the example text, else the fallback sentence.
    void loadDefaultFile(const std::string& examplePath);

    /// The words of the text last loaded.
    std::int32_t wordCount() const { return m_nWordCount; }

    /// A PDF document or a story, by the file's extension in any letter case.
    static bool isPdfPath(const std::string& path) { return textFileKindOf(path) == TextFileKind::Pdf; }
    static bool isStoryPath(const std::string& path) { return textFileKindOf(path) == TextFileKind::Story; }
    /// The text as UTF-8: its own bytes when they are UTF-8, converted from Mac Roman otherwise.
    static std::string textAsUtf8(std::string_view bytes, TextEncoding encoding);
    /// "File: <name> (<count> Words)".
    static std::string fileLabel(const std::string& path, std::int32_t words);
    /// What the progress window says while the file of that size is read.
    static std::string progressMessage(const std::string& path, std::uint64_t size);

private:
    enum class LargeLoad { Loaded, Failed, Cancelled, NotLarge };
    /// A large plain text read piece by piece; NotLarge when it is to be read whole.
    LargeLoad loadLargeText(const std::string& path, TextOffset position, bool storedMacRoman);
    void show(
        std::string text, TextEncoding encoding, std::int32_t words, const std::string& path, TextOffset position);

    ReadingWindowText& mWindow;
    TextLoadProgress* mProgress = nullptr;
    RecentDocuments& mRecent;
    StoryReader mReadStory;
    StoredMacRomanCheck mIsStoredMacRoman;
    std::int32_t m_nWordCount = 0;
};
