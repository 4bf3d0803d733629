#pragma once

#include "reading/ui/engine/MainView.h"

/// The reading window's view: it follows the user's current options, read afresh at every
/// use, and takes up every change announced by "OptionsUpdateNotification".
class MainViewExpert final : public MainView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainViewExpert)

public:
    /// With options given, those are followed instead of the logged-on user's (tests).
    explicit MainViewExpert(QWidget* parent = nullptr, OptionsSource* options = nullptr);
    ~MainViewExpert() override;
};
