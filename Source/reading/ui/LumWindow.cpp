#include "LumWindow.h"

#include <QCloseEvent>

LumWindow::LumWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("LumWindow"));
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("MainView"));
    centre->setAutoFillBackground(true);
    QPalette pal = centre->palette();
    pal.setColor(QPalette::Window, Qt::black);
    centre->setPalette(pal);
    setCentralWidget(centre);
    resize(800, 600);
}

void LumWindow::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program the normal way, through the controller.
    event->ignore();
    emit closeRequested();
}
