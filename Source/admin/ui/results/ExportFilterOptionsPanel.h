#pragma once

#include "training/ui/results/ViewFilterOptionsPanel.h"

/// The export filter dialog: which of the users' test results an export writes. It is the
/// result filter dialog over the logged-on user's export filter and export rule, which the
/// results views never read.
class ExportFilterOptionsPanel final : public ViewFilterOptionsPanel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportFilterOptionsPanel)

public:
    explicit ExportFilterOptionsPanel(QWidget* parent = nullptr);
    ~ExportFilterOptionsPanel() override;
};
