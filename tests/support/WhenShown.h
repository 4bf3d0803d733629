#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace lumtest {

/// Runs step once the widget is on the screen, checking every few milliseconds, so that a GUI
/// test can act inside a modal run that has not started yet.
inline void whenShown(QWidget* widget, std::function<void()> step)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, widget, step = std::move(step)] {
        if (!widget->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        step();
    });
    poll->start();
}

} // namespace lumtest
