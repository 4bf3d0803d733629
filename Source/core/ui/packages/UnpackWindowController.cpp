/*
 * Owns the progress window and the timer that drives one unpacker. A derived class builds its
 * machine on view(), attaches it, then passes the start result to started(), which sets the timer
 * going.
 */
#include "core/ui/packages/UnpackWindowController.h"

#include "core/ui/packages/UnpackProgress.h"

#include <QTimer>

UnpackWindowController::UnpackWindowController(int stepMs, QObject* parent)
    : QObject(parent)
    , mWindow(std::make_unique<UnpackProgress>())
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setTimerType(Qt::PreciseTimer);
    m_pTimer->setInterval(stepMs);
    connect(m_pTimer, &QTimer::timeout, this, &UnpackWindowController::myTimer);
}

// Defaulted here, where UnpackProgress is complete, as unique_ptr needs to delete it.
UnpackWindowController::~UnpackWindowController() = default;

UnpackProgressView* UnpackWindowController::view() const
{
    return mWindow.get();
}

bool UnpackWindowController::started(bool ok)
{
    if (ok)
        m_pTimer->start();
    return ok;
}

void UnpackWindowController::myTimer()
{
    // The check follows the step, so the finishing tick is also the last.
    mMachine->myTimer();
    if (mMachine->isFinished())
        m_pTimer->stop();
}
