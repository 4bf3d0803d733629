#pragma once

#include "training/ui/pickers/RemoveTextPanel.h"

/// Removes comprehension tests (story and quiz) from their sets.
class RemoveCompTestPanel final : public RemoveTextPanel {
    Q_OBJECT

public:
    explicit RemoveCompTestPanel(QWidget* parent = nullptr);
};
