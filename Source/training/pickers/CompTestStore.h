#pragma once

#include "training/pickers/TextStore.h"

/// The comprehension tests as the pickers see them: items are the tests of a set, their
/// path the story's.
class CompTestStore final : public TextStore {
public:
    std::vector<std::string> setNames() const override;
    std::vector<TextItem> items(const std::string& setName) const override;
    [[nodiscard]] bool removeItem(const std::string& setName, const TextItem& item) const override;
    [[nodiscard]] bool createSet(const std::string& setName) const override;
    std::string kindLabel() const override { return "Comprehension Test"; }
    const char* duplicateSetKey() const override;
};
