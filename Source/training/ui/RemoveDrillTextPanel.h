#pragma once

#include "training/ui/RemoveTextPanel.h"

/// Removes drill texts from their sets.
class RemoveDrillTextPanel final : public RemoveTextPanel {
    Q_OBJECT

public:
    explicit RemoveDrillTextPanel(QWidget* parent = nullptr);
};
