#pragma once

#include "core/lists/LumCat.h"
#include "platform/text/MacRomanText.h"

#include <optional>
#include <string>

/// The stories of one comprehension test set: its ".sty" files (without the suffix) that
/// have a ".tst" quiz of the same name, compared without regard to case.
class TestFilesList final : public LumCat {
public:
    explicit TestFilesList(const std::string& setName);

    void generateList();
    const std::string& getSetName() const { return m_setName; }
    /// The set folder's path, ending in "/"; empty when the name cannot be a set.
    std::string getPath() const;
    /// Reads the quiz (isTest) or the story of the entry at index with the cleaning switches
    /// of TestFiles::getStoryFileFromURL, and names the test in testName; nothing (and an
    /// empty name) for an index outside the list or a file that cannot be read.
    std::optional<platform::MacRomanText> getFileCount(
        int index, std::string& testName, bool isTest, bool fromEditor, bool keepFormat) const;

private:
    std::string m_setName;
};
