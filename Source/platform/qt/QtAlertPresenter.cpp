/*
 * Turns an alert request into a modal message box and answers with the index of the button
 * pressed. The owner window is looked up afresh for each alert. Buttons are added in the request's
 * order, and the default index, the escape index and the returned index all count in that order.
 */
#include "platform/qt/QtAlertPresenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

QWidget* QtAlertPresenter::ownerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup)
            continue;
        // A visible modal dialog is in front of the window it was opened over.
        if (window->isModal())
            return window;
        // Only a fallback: the loop goes on, because a modal dialog later in the list still wins.
        if (!shown)
            shown = window;
    }
    return shown;
}

int QtAlertPresenter::present(const AlertRequest& request)
{
    QMessageBox box(ownerWindow());
    switch (request.style) {
    case AlertStyle::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case AlertStyle::Informational:
        box.setIcon(QMessageBox::Information);
        break;
    case AlertStyle::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    box.setWindowTitle(QApplication::applicationName());
    box.setText(
        request.headline.empty() ? QString::fromStdString(request.text) : QString::fromStdString(request.headline));
    if (!request.headline.empty())
        box.setInformativeText(QString::fromStdString(request.text));

    std::vector<QPushButton*> buttons;
    for (const auto& title : request.buttons)
        buttons.push_back(box.addButton(QString::fromStdString(title), QMessageBox::ActionRole));
    // A request without titles gets a lone OK button at index 0, so the indexing below always
    // finds a button.
    if (buttons.empty())
        buttons.push_back(box.addButton(QMessageBox::Ok));
    int defaultButton = request.defaultButton;
    // With two buttons, -1 or 2 falls back to 0.
    if (defaultButton < 0 || defaultButton >= static_cast<int>(buttons.size()))
        defaultButton = 0;
    box.setDefaultButton(buttons[static_cast<size_t>(defaultButton)]);
    // Escape presses the safe answer the caller names (No, Cancel, Do Not Replace).
    int escape = request.escapeButton;
    if (escape < 0 || escape >= static_cast<int>(buttons.size()))
        escape = 0;
    box.setEscapeButton(buttons[static_cast<size_t>(escape)]);
    box.exec();

    // For buttons added by title, exec() does not return their index, so the clicked pointer is
    // looked up in the list.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    // No listed button was clicked, as when code closes the dialog: that counts as the escape
    // answer.
    return escape;
}

} // namespace platform
