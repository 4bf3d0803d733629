#pragma once

#include "core/lists/LumCat.h"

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

private:
    std::string m_setName;
};
