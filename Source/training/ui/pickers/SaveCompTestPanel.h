#pragma once

#include "training/ui/pickers/SaveTextPanel.h"

/// Names the set and the name under which the test editor saves a comprehension test.
class SaveCompTestPanel final : public SaveTextPanel {
    Q_OBJECT

public:
    explicit SaveCompTestPanel(QWidget* parent = nullptr);

    std::string testStoryFileName() const { return presenter().fileName(); }
    std::string testStorySetName() const { return presenter().setName(); }
};
