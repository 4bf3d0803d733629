#pragma once

#include "training/ui/pickers/TextPickerPanel.h"

/// Chooses a drill text: a drill text set, then one of its texts.
class LoadDrillTextPanel final : public TextPickerPanel {
    Q_OBJECT

public:
    explicit LoadDrillTextPanel(QWidget* parent = nullptr, PrefStrings prefs = PrefStrings::currentUser());

    /// The chosen text's file; empty unless OK was pressed.
    std::string drillTextFileName() const { return presenter().fileName(); }
    std::string drillSetName() const { return presenter().setName(); }
};
