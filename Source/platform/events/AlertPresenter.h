#pragma once

#include <string>
#include <vector>

namespace platform {

enum class AlertStyle { Warning = 0, Informational = 1, Critical = 2 };

struct AlertRequest {
    std::string headline; // may be empty
    std::string text; // the informative text
    std::vector<std::string> buttons; // in the order they are added
    AlertStyle style = AlertStyle::Informational;
    int defaultButton = 0; // the button Return presses
    int escapeButton = -1; // the button Escape presses; -1: the first
};

/// Shows a modal alert and answers the 0-based index of the pressed button.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual int present(const AlertRequest& request) = 0;
};

/// The presenter the program uses; nullptr (the default) answers every alert with its
/// first button without showing anything.
AlertPresenter* alertPresenter();
void setAlertPresenter(AlertPresenter* presenter);

} // namespace platform
