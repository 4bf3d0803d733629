#include "platform/qt/QtAlertPresenter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

int QtAlertPresenter::present(const AlertRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    switch (request.style) {
    case AlertStyle::Warning: box.setIcon(QMessageBox::Warning); break;
    case AlertStyle::Informational: box.setIcon(QMessageBox::Information); break;
    case AlertStyle::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    box.setWindowTitle(QApplication::applicationName());
    box.setText(request.headline.empty() ? QString::fromStdString(request.text)
                                         : QString::fromStdString(request.headline));
    if (!request.headline.empty())
        box.setInformativeText(QString::fromStdString(request.text));

    std::vector<QPushButton*> buttons;
    for (const auto& title : request.buttons)
        buttons.push_back(box.addButton(QString::fromStdString(title), QMessageBox::ActionRole));
    if (buttons.empty())
        buttons.push_back(box.addButton(QMessageBox::Ok));
    box.setDefaultButton(buttons.front());
    // Escape presses the safe answer the caller names (No, Cancel, Do Not Replace).
    int escape = request.escapeButton;
    if (escape < 0 || escape >= static_cast<int>(buttons.size()))
        escape = 0;
    box.setEscapeButton(buttons[static_cast<size_t>(escape)]);
    box.exec();

    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    return escape;
}

} // namespace platform
