#include "reading/ui/LumWindow.h"

#include "core/control/LumVersion.h"
#include "reading/ui/MainViewExpert.h"

#include <QCloseEvent>

LumWindow::LumWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("LumWindow"));
    mMainView = new MainViewExpert(this);
    setCentralWidget(mMainView);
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

void LumWindow::loadText(std::string bytes, TextEncoding encoding, bool fromClipboard)
{
    mText = std::move(bytes);
    mEncoding = encoding;
    m_bClipboardData = fromClipboard;
    mMainView->initData(mText, encoding);
}

void LumWindow::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program the normal way, through the controller.
    event->ignore();
    emit closeRequested();
}
