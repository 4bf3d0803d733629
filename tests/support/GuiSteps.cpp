#include "support/GuiSteps.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace lumtest {
namespace {

std::unique_ptr<QObject>& scope()
{
    static std::unique_ptr<QObject> object;
    return object;
}

} // namespace

QObject* testScope()
{
    if (!scope())
        scope() = std::make_unique<QObject>();
    return scope().get();
}

void endTestScope()
{
    scope().reset();
}

void parkMouse()
{
    QCursor::setPos(-10000, -10000);
    QApplication::processEvents(); // the leave events go to the window the pointer was over
}

void closeLeftoverDialogsLater(int milliseconds)
{
    QTimer::singleShot(milliseconds, testScope(), [] {
        // A dialog that refuses to close stays: the bound keeps this from spinning.
        for (int i = 0; i < 16; ++i) {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                break;
            modal->close();
        }
    });
}

bool readyForKeys(const QWidget* window, int& polls)
{
    // The activation is queued when the window shows, so it has come by the second poll.
    return window->isVisible() && (window->isActiveWindow() || ++polls >= 3);
}

void whenShown(QWidget* widget, std::function<void()> step)
{
    // The poll goes with the widget, so a step whose widget never showed does not outlive it.
    auto* poll = new QTimer(widget);
    auto inactivePolls = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, widget, [poll, widget, step, inactivePolls] {
        if (!widget->isVisible() || (widget->isWindow() && !readyForKeys(widget, *inactivePolls)))
            return;
        poll->stop();
        poll->deleteLater();
        step();
    });
    poll->start(10);
}

void deliverPendingEvents()
{
    QApplication::processEvents();
    // A layout laid out anew may post the next request of its parent.
    QApplication::sendPostedEvents();
}

bool savePicture(QWidget* widget, const std::string& name)
{
    return widget->grab().toImage().save(QStringLiteral("/tmp/%1.png").arg(QString::fromStdString(name)));
}

std::vector<std::string> clippedItems(const QComboBox* menu)
{
    // The field the style draws the chosen item's text in, less the pixel it keeps each side.
    QStyleOptionComboBox option;
    option.initFrom(menu);
    option.editable = menu->isEditable();
    const QRect field = menu->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu);
    const QFontMetrics metrics(menu->font());
    std::vector<std::string> clipped;
    for (int i = 0; i < menu->count(); ++i)
        if (metrics.horizontalAdvance(menu->itemText(i)) > field.width() - 2)
            clipped.push_back(menu->itemText(i).toStdString());
    return clipped;
}

QRect boxOf(const QImage& image, const std::function<bool(const QColor&)>& keep)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (keep(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect inkOf(const QImage& image, const QColor& ground)
{
    return boxOf(image, [&](const QColor& c) { return c != ground; });
}

} // namespace lumtest
