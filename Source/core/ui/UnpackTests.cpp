/*
 * Drives a package unpacker from a timer, one step per tick, so that the event loop can repaint
 * the progress window in between. The subclasses own the machine and attach it to the base, which
 * must happen before the timer starts.
 */
#include "UnpackTests.h"

#include "UnpackProgress.h"

#include <QEventLoop>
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

// Defined here, where UnpackProgress is a complete type, as the unique_ptr needs to delete it.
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
    mMachine->myTimer();
    if (mMachine->isFinished())
        m_pTimer->stop();
}

// The base is built first, so view() already has a window to give the machine.
UnpackTests::UnpackTests(QObject* parent)
    : UnpackWindowController(10, parent)
    , mMachine(view())
{
    attach(&mMachine);
}

bool UnpackTests::startUnpacking(const std::string& packageName, const std::string& setName)
{
    return started(mMachine.startUnpacking(packageName, setName));
}

UnpackEBooks::UnpackEBooks(QObject* parent)
    : UnpackWindowController(5, parent)
    , mMachine(view())
{
    attach(&mMachine);
}

bool UnpackEBooks::startUnpacking(const std::string& packageName)
{
    return started(mMachine.startUnpacking(packageName));
}

// Tests the condition before each round, so one that already holds returns at once. Otherwise it
// is noticed up to about 50 ms late.
void runEventLoopUntil(const std::function<bool()>& done)
{
    while (!done()) {
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
