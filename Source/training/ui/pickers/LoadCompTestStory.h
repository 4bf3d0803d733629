#pragma once

#include "training/ui/pickers/TextPickerPanel.h"

/// Chooses a comprehension test: a test set, then one of its tests.
class LoadCompTestStory final : public TextPickerPanel {
    Q_OBJECT

public:
    explicit LoadCompTestStory(QWidget* parent = nullptr, PrefStrings prefs = PrefStrings::currentUser());

    /// The chosen test's story file; empty unless OK was pressed.
    std::string testStoryFileName() const { return presenter().fileName(); }
    std::string testStorySetName() const { return presenter().setName(); }
};
