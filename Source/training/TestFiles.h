#pragma once

#include <optional>
#include <string>

/// The comprehension test store: story (".sty") and quiz (".tst") files in the set folders
/// under the data folder's "Tests" folder.
class TestFiles final {
public:
    TestFiles() = delete;

    /// The folder of a test set, ending in "/"; empty for a name that cannot be a set.
    static std::string testSetFolderPath(const std::string& setName);

    /// Reads a story or quiz file: drops the marker and unscrambles (when the file has one),
    /// cleans with the two switches, and answers the text; nothing when the file cannot be read.
    static std::optional<std::string> getStoryFileFromURL(const std::string& path, bool fromEditor, bool keepFormat);
};
