/*
 * Hides a window on construction and, if it was visible then, shows, raises and activates it on
 * destruction.
 */
#include "training/ui/runner/WindowAside.h"

#include <QWidget>

WindowAside::WindowAside(QWidget* window)
    : mWindow(window)
    , mWasVisible(window && window->isVisible())
{
    if (mWasVisible)
        mWindow->hide();
}

WindowAside::~WindowAside()
{
    if (!mWasVisible)
        return;
    mWindow->show();
    mWindow->raise();
    mWindow->activateWindow();
}
