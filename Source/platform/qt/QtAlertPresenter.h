#pragma once

#include "platform/AlertPresenter.h"

namespace platform {

/// Shows alerts as QMessageBox dialogs, modal over the active window.
class QtAlertPresenter final : public AlertPresenter {
public:
    int present(const AlertRequest& request) override;
};

} // namespace platform
