// A quit ends the application's loop from inside nested modal loops, whatever the windows say.
#include "platform/qt/QuitUnwinder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// A window that, like the reading window, never lets itself be closed.
class RefusesToClose final : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

struct Unwound {
    int applicationLoop = -2;
    int innerLoop = -2;
    int outerDialog = -2;
    qint64 dialogOnTheWayOutMs = -1;
    int quitsSeen = 0;
};

/// Runs the application's loop with a dialog and a plain loop nested in it, quits from the
/// innermost one and tells how everything returned. A watchdog ends a loop that will not.
Unwound quitFromNestedLoops(bool withUnwinder)
{
    Unwound seen;
    RefusesToClose window;
    window.show();
    std::unique_ptr<platform::QuitUnwinder> unwinder;
    if (withUnwinder)
        unwinder = std::make_unique<platform::QuitUnwinder>([&seen] { ++seen.quitsSeen; });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(3000);

    QTimer::singleShot(0, [&seen] {
        QDialog outer;
        QTimer::singleShot(0, &outer, [&seen] {
            QEventLoop inner;
            QTimer::singleShot(20, [] { QCoreApplication::quit(); });
            seen.innerLoop = inner.exec();
            // What the code after a loop opens on the way out must not hold the end up.
            QDialog late;
            QTimer::singleShot(2000, &late, &QDialog::accept);
            QElapsedTimer clock;
            clock.start();
            late.exec();
            seen.dialogOnTheWayOutMs = clock.elapsed();
        });
        seen.outerDialog = outer.exec();
    });
    seen.applicationLoop = QCoreApplication::exec();
    watchdog.stop();
    return seen;
}

TEST(QuitUnwinder, AQuitLeavesEveryNestedLoopThoughAWindowRefusesToClose)
{
    const Unwound seen = quitFromNestedLoops(true);
    EXPECT_EQ(seen.applicationLoop, 0) << "the watchdog had to end the application's loop";
    EXPECT_EQ(seen.quitsSeen, 1);
    EXPECT_EQ(seen.innerLoop, 0);
    EXPECT_EQ(seen.outerDialog, QDialog::Rejected);
    EXPECT_GE(seen.dialogOnTheWayOutMs, 0);
    EXPECT_LT(seen.dialogOnTheWayOutMs, 1000) << "a dialog opened on the way out kept the program alive";
}

TEST(QuitUnwinder, WithoutItTheRefusingWindowCancelsTheQuit)
{
    // The case it exists for: Qt's own quit asks the windows and gives up.
    const Unwound seen = quitFromNestedLoops(false);
    EXPECT_EQ(seen.applicationLoop, 7);
}

/// A chooser that records how it was left, as the program's choosers do on Cancel.
class Chooser final : public QDialog {
public:
    void reject() override
    {
        cancelled = true;
        QDialog::reject();
    }
    bool cancelled = false;
};

TEST(QuitUnwinder, ADialogShownOnTheWayOutIsCancelled)
{
    // A command that runs its chooser again after each round ends only if the chooser says
    // Cancel; left without it, it would come round for ever.
    platform::QuitUnwinder unwinder([] {});
    bool cancelledOnTheWayOut = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        QEventLoop round;
        round.exec();
        Chooser again;
        again.exec();
        cancelledOnTheWayOut = again.cancelled;
    });
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(3000);
    // Shut-down's own question, once the loops are left, waits for its answer.
    bool shutDownQuestionCancelled = true;
    const auto shutDown = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] {
        Chooser question;
        QTimer::singleShot(20, &question, &QDialog::accept);
        question.exec();
        shutDownQuestionCancelled = question.cancelled;
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    QObject::disconnect(shutDown);
    EXPECT_TRUE(cancelledOnTheWayOut);
    EXPECT_FALSE(shutDownQuestionCancelled);
}

TEST(QuitUnwinder, NestedLoopsRunNormallyWhenNoQuitCame)
{
    platform::QuitUnwinder unwinder([] {});
    QEventLoop loop;
    QTimer::singleShot(50, &loop, [&loop] { loop.exit(3); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(loop.exec(), 3);
    EXPECT_GE(clock.elapsed(), 40);
}

} // namespace
