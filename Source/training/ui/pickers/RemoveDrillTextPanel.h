#pragma once

#include "training/ui/pickers/RemoveTextPanel.h"

/// Removes drill texts from their sets.
class RemoveDrillTextPanel final : public RemoveTextPanel {
    Q_OBJECT

public:
    explicit RemoveDrillTextPanel(QWidget* parent = nullptr);
};
