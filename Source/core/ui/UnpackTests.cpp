#include "UnpackTests.h"

#include "UnpackProgress.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// Test packages step every 0.01 s, the e-book package every 0.005 s.
constexpr int kTestStepMs = 10;
constexpr int kEBookStepMs = 5;

QTimer* makeTimer(QObject* owner, int intervalMs)
{
    auto* timer = new QTimer(owner);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

UnpackTests::UnpackTests(QObject* parent)
    : QObject(parent)
    , mWindow(std::make_unique<UnpackProgress>())
    , mMachine(mWindow.get())
    , m_pTimer(makeTimer(this, kTestStepMs))
{
    connect(m_pTimer, &QTimer::timeout, this, &UnpackTests::myTimer);
}

UnpackTests::~UnpackTests() = default;

bool UnpackTests::startUnpacking(const std::string& packageName, const std::string& setName)
{
    if (!mMachine.startUnpacking(packageName, setName))
        return false;
    m_pTimer->start();
    return true;
}

void UnpackTests::myTimer()
{
    mMachine.myTimer();
    if (mMachine.isFinished())
        m_pTimer->stop();
}

UnpackEBooks::UnpackEBooks(QObject* parent)
    : QObject(parent)
    , mWindow(std::make_unique<UnpackProgress>())
    , mMachine(mWindow.get())
    , m_pTimer(makeTimer(this, kEBookStepMs))
{
    connect(m_pTimer, &QTimer::timeout, this, &UnpackEBooks::myTimer);
}

UnpackEBooks::~UnpackEBooks() = default;

bool UnpackEBooks::startUnpacking(const std::string& packageName)
{
    if (!mMachine.startUnpacking(packageName))
        return false;
    m_pTimer->start();
    return true;
}

void UnpackEBooks::myTimer()
{
    mMachine.myTimer();
    if (mMachine.isFinished())
        m_pTimer->stop();
}

void runEventLoopUntil(const std::function<bool()>& done)
{
    while (!done()) {
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
