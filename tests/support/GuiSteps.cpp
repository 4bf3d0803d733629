#include "support/GuiSteps.h"

#include <QTimer>
#include <QWidget>

namespace lumtest {

void whenShown(QWidget* widget, std::function<void()> step)
{
    auto* poll = new QTimer(widget);
    QObject::connect(poll, &QTimer::timeout, widget, [poll, widget, step] {
        if (!widget->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        step();
    });
    poll->start(10);
}

} // namespace lumtest
