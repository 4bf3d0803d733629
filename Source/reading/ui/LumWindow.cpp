#include "reading/ui/LumWindow.h"

#include "core/control/LumVersion.h"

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
    setTitleLogon({});
}

void LumWindow::setTitleLogon(const std::string& userName)
{
    std::string title = LumVersion::lumVersionString();
    if (!userName.empty())
        title += " (User - " + userName + ")";
    setWindowTitle(QString::fromStdString(title));
}

void LumWindow::loadText(std::string bytes, bool fromClipboard)
{
    mText = std::move(bytes);
    m_bClipboardData = fromClipboard;
}

void LumWindow::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program the normal way, through the controller.
    event->ignore();
    emit closeRequested();
}
