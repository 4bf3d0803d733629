/*
 * Shows the title, file name and progress bar that an unpacker drives through the
 * UnpackProgressView interface. Incoming strings are read as UTF-8, and the getters read back from
 * the widgets, so no second copy of the state is kept.
 */
#include "core/ui/packages/UnpackProgress.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

// CustomizeWindowHint with only a title hint asks for a title bar without a close button.
UnpackProgress::UnpackProgress(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_pTitle(new QLabel(this))
    , m_pProgress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("UnpackProgress"));
    auto* layout = new QVBoxLayout(this);
    m_pTitle->setMinimumWidth(360);
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pProgress);
    layout->setContentsMargins(20, 16, 20, 16);
    m_pProgress->setTextVisible(false);
}

void UnpackProgress::setWindowTitle(const std::string& title)
{
    // The qualifier is needed because the std::string version hides QWidget's.
    QWidget::setWindowTitle(QString::fromStdString(title));
}

void UnpackProgress::setFileTitle(const std::string& name)
{
    m_pTitle->setText(QString::fromStdString(name));
}

void UnpackProgress::setRange(int minimum, int maximum)
{
    m_pProgress->setRange(minimum, maximum);
}

void UnpackProgress::setProgress(int value)
{
    m_pProgress->setValue(value);
}

void UnpackProgress::showWindow()
{
    // The size is settled first, because the centring below uses size().
    adjustSize();
    // Without a primary screen the window is shown uncentred.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    show();
    raise();
    activateWindow();
}

void UnpackProgress::hideWindow()
{
    hide();
}

QString UnpackProgress::fileTitle() const
{
    return m_pTitle->text();
}

int UnpackProgress::progress() const
{
    return m_pProgress->value();
}

int UnpackProgress::maximum() const
{
    return m_pProgress->maximum();
}
