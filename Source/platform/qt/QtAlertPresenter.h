#pragma once

#include "platform/events/AlertPresenter.h"

class QWidget;

namespace platform {

/// Shows alerts as QMessageBox dialogs, modal over the window they belong to and centred on it.
class QtAlertPresenter final : public AlertPresenter {
public:
    int present(const AlertRequest& request) override;

    /// The window an alert belongs to: the modal dialog that runs, else the active window,
    /// else the program's visible window (a window just shown may not be active yet);
    /// nullptr when no window is shown.
    static QWidget* ownerWindow();
};

} // namespace platform
