#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

namespace lumtest {

/// Runs the steps once the dialog is up and its modal loop runs, for GUI tests that open a
/// dialog through a command that runs it modally.
inline void whenShown(QWidget* dialog, std::function<void()> steps)
{
    auto* poll = new QTimer(dialog);
    QObject::connect(poll, &QTimer::timeout, dialog, [poll, dialog, steps] {
        if (!dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        steps();
    });
    poll->start(5);
}

} // namespace lumtest
