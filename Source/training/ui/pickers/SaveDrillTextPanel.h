#pragma once

#include "training/ui/pickers/SaveTextPanel.h"

/// Names the set and the name under which the drill text editor saves a text.
class SaveDrillTextPanel final : public SaveTextPanel {
    Q_OBJECT

public:
    explicit SaveDrillTextPanel(QWidget* parent = nullptr);

    std::string drillTextFileName() const { return presenter().fileName(); }
    std::string drillSetName() const { return presenter().setName(); }
};
