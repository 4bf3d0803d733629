#include "support/GuiSteps.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace lumtest {

void whenShown(QWidget* widget, std::function<void()> step)
{
    // The poll goes with the widget, so a step whose widget never showed does not outlive it.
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

bool savePicture(QWidget* widget, const std::string& name)
{
    return widget->grab().toImage().save(QStringLiteral("/tmp/%1.png").arg(QString::fromStdString(name)));
}

} // namespace lumtest
