#pragma once

#include "training/pickers/TextStore.h"

/// The drill texts as the pickers see them: items are the ".txt" files of a set.
class DrillTextStore final : public TextStore {
public:
    std::vector<std::string> setNames() const override;
    std::vector<TextItem> items(const std::string& setName) const override;
    [[nodiscard]] bool removeItem(const std::string& setName, const TextItem& item) const override;
    [[nodiscard]] bool createSet(const std::string& setName) const override;
    std::string kindLabel() const override { return "Drill Text"; }
    const char* duplicateSetKey() const override;
};
