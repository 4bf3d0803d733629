#pragma once

#include "platform/text/MacRomanText.h"

#include <cstdint>
#include <optional>
#include <string>

/// The comprehension test store: story (".sty") and quiz (".tst") files in the set folders
/// under the data folder's "Tests" folder. Every set and test name passes the shared name
/// check before it becomes part of a path; a name that fails it names no file. No operation
/// tells the user anything: failures come back as results for the caller to report.
class TestFiles final {
public:
    TestFiles() = delete;

    static constexpr const char* kStoryExtension = ".sty";
    static constexpr const char* kQuizExtension = ".tst";

    /// The data folder's "Tests" folder, ending in "/"; empty when there is no data folder.
    static std::string testsFolderPath();
    /// The folder of a test set, ending in "/"; empty for a name that cannot be a set.
    static std::string testSetFolderPath(const std::string& setName);
    /// The "Tests" folder in folder: 0, or the code of why it cannot be used.
    static std::int32_t getParentRef(std::string& folder);
    /// The path of a set's file (extension with its point); empty when either name cannot be
    /// part of a path.
    static std::string filePath(const std::string& setName, const std::string& testName, const std::string& ext);
    /// The path of a test's quiz: the set's ".tst" file whose name equals the test's without
    /// regard to case, as the story list pairs them (the exact name first); a quiz not there
    /// yet takes the test's own name. Empty when either name cannot be part of a path.
    static std::string quizPath(const std::string& setName, const std::string& testName);
    /// The same path, but only when that file exists.
    static std::optional<std::string> getURLRefFromSet(
        const std::string& setName, const std::string& testName, const std::string& ext);

    /// Reads a story or quiz file: drops the marker and unscrambles (when the file has one),
    /// cleans with the two switches, and answers the text, Mac Roman as every story and quiz is
    /// stored; nothing when the file cannot be read.
    static std::optional<platform::MacRomanText> getStoryFileFromURL(
        const std::string& path, bool fromEditor, bool keepFormat);
    /// A quiz as the quiz and the self-paced test read it: lines kept, at-sign marks removed.
    static std::optional<platform::MacRomanText> getQuizFileFromURL(const std::string& path);

    /// Writes the story with the marker and the shifted bytes, replacing any earlier one whole
    /// (atomically); 0, or the code of the failure (nothing is then changed).
    [[nodiscard]] static std::int32_t saveStoryFile(
        const platform::MacRomanText& text, const std::string& testName, const std::string& setName);
    /// The same for the quiz, written over the quiz that is there under its own name.
    [[nodiscard]] static std::int32_t saveQuizFile(
        const platform::MacRomanText& text, const std::string& testName, const std::string& setName);
    /// Deletes the story and the quiz of a test; true when neither is left.
    [[nodiscard]] static bool removeStoryAndTestFromName(const std::string& testName, const std::string& setName);

    /// Creates the set's folder; true only when it was newly made.
    [[nodiscard]] static bool createTestSet(const std::string& setName);
    /// Creates the new set and copies every file of the existing one into it; false when the
    /// new set could not be made (it exists, say) or the existing set holds no file.
    [[nodiscard]] static bool duplicateTestSet(const std::string& setName, const std::string& newSet);
    /// Deletes the set's files and then its folder; false only when there is no "Tests" folder
    /// or the name cannot be a set.
    static bool removeTestSet(const std::string& setName);

    /// Writes the set's export file through the set exchange (ImportExport), which tells the
    /// user of any failure; its result.
    static bool exportTestSet(const std::string& setName, const std::string& exportPath);
    /// Creates the set from an export file through the set exchange; its result.
    static bool importTestSet(const std::string& setName, const std::string& exportPath);

private:
    static std::int32_t saveFile(const std::string& text, const std::string& path);
};
