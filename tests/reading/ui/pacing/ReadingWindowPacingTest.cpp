/*
 * Runs a whole reading window, drives its pacing by posted notifications or clicks on its bars,
 * and compares the engine's state, the view's position and the figures shown. Commands travel
 * through the process-wide NotificationCenter, and the options are shared by the process too, so
 * the last test removes its observers and puts the options back. Text is loaded into a shown
 * window before pacing starts. The first three tests check right after each command, whereas the
 * last plays in real time.
 */
#include "core/messages/NotificationNames.h"
#include "core/records/OptRec.h"
#include "core/settings/CurrentOptions.h"
#include "platform/events/Clock.h"
#include "platform/events/NotificationCenter.h"
#include "reading/bars/ControlViewPresenter.h"
#include "reading/bars/SliderControlPresenter.h"
#include "reading/engine/MainViewModel.h"
#include "reading/pacing/PacingEngine.h"
#include "reading/ui/bars/ControlView.h"
#include "reading/ui/bars/SliderControlView.h"
#include "reading/ui/engine/MainViewExpert.h"
#include "reading/ui/frame/LumWindow.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ReadingWindowPacing, ThePlayCommandStartsPlayAndAModalDialogStopsIt)
{
    LumWindow window;
    window.show();
    window.loadText("one two three four five six seven eight nine ten", TextEncoding::MacRoman, false);
    platform::NotificationCenter::instance().post(NotificationNames::kStartPlayingNotification);
    ASSERT_TRUE(window.pacing().playing());

    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.show();
    // Serves the events that opening the dialog has queued. Playing must then be over, but the
    // timer may still be giving the current chunk its time, hence the either-or check below.
    QApplication::processEvents();
    EXPECT_FALSE(window.pacing().playing());
    EXPECT_TRUE(window.pacing().stopPending() || !window.pacing().timerOn());
    dialog.close();
}

TEST(ReadingWindowPacing, WordForwardAndBackStepThroughTheRealView)
{
    LumWindow window;
    window.show();
    window.loadText("one two three four five six seven eight nine ten", TextEncoding::MacRoman, false);
    auto& center = platform::NotificationCenter::instance();
    MainViewModel& view = window.mainView()->model();
    const TextOffset first = view.getStart();
    center.post(NotificationNames::kWordForwardNotification);
    center.post(NotificationNames::kWordForwardNotification);
    const TextOffset later = view.getStart();
    EXPECT_GT(later, first);
    // Stepping back goes through the view's own step-back operations.
    center.post(NotificationNames::kWordBackNotification);
    // Only the order of positions is checked: one step back from the second stop must land before
    // it, yet not before the start.
    EXPECT_LT(view.getStart(), later);
    EXPECT_GE(view.getStart(), first);
}

TEST(ReadingWindowPacing, ManualTimingCountsTheChunkOnScreenAtStartAndEachForward)
{
    LumWindow window;
    window.show();
    window.loadText("one two three four five six seven eight nine ten", TextEncoding::MacRoman, false);
    auto& center = platform::NotificationCenter::instance();
    // Held by reference, so that m_lastCount read after the step is the new chunk's count, while
    // atStart keeps the first. The total must be the sum of both.
    const MainViewModel& view = window.mainView()->model();
    const std::int32_t atStart = view.m_lastCount;
    ASSERT_GT(atStart, 0);
    center.post(NotificationNames::kManualStartTimerNotification);
    ASSERT_TRUE(window.pacing().manualMode());
    EXPECT_EQ(window.pacing().totalWords(), atStart);
    const TextOffset first = view.getStart();
    center.post(NotificationNames::kManualForwardNotification);
    EXPECT_GT(view.getStart(), first);
    EXPECT_EQ(window.pacing().totalWords(), atStart + view.m_lastCount);
    center.post(NotificationNames::kManualStopTimerNotification);
    EXPECT_FALSE(window.pacing().timerOn());
}

TEST(ReadingWindowPacing, WhilePlayingTheTimeToTheEndChangesOnceASecondAndPlayEndsWithTheEnginesLastFigures)
{
    namespace N = NotificationNames;
    platform::setClock(nullptr); // the engine and the bars on the system's clock, as in the program
    // The options belong to the whole process, so the present ones are kept for restoring at the
    // end.
    OptRec saved {};
    CurrentOptions::instance().getOptions(saved);
    OptRec rec = saved;
    // 60000 / 1200 gives 50 ms a word.
    rec.speed = 1200;
    rec.unit = 0;
    rec.displayMode = DisplayModeRec {0, 0, 1, 0};
    rec.delay = DelayRec {};
    CurrentOptions::instance().setOptions(rec);
    // Many short words and then long ones, read from the first long one: each chunk moves the
    // percent, and so the estimate, on by more than its own time.
    std::string text;
    // The short words fill 800 bytes and the 50 long ones 21 each, 1850 in all. Reading starts at
    // 800, so each long word moves on by 21 / 1850, over 1 percent, and all 50 take about 2.5 s.
    for (int i = 0; i < 400; ++i)
        text += "a ";
    const auto start = static_cast<std::int64_t>(text.size());
    for (int i = 0; i < 50; ++i)
        text += "abcdefghijklmnopqrst ";

    auto& center = platform::NotificationCenter::instance();
    std::int64_t lastEstimate = -1;
    std::int64_t lastPercent = -1;
    std::int64_t lastReadTime = -1;
    // The three observers share one key, the address of lastEstimate, so one removeObserver call
    // at the end covers them.
    center.addObserver(&lastEstimate, N::kSetCompletionETANotification,
        [&](const platform::Notification& n) { lastEstimate = n.object.intValue(); });
    center.addObserver(&lastEstimate, N::kPercentUpdateViaPlayNotification,
        [&](const platform::Notification& n) { lastPercent = n.object.intValue(); });
    center.addObserver(&lastEstimate, N::kSetReadTimerNotification,
        [&](const platform::Notification& n) { lastReadTime = n.object.intValue(); });

    LumWindow window;
    window.show();
    ControlView& bar = *window.controlView();
    SliderControlView& slider = *window.sliderControlView();
    const auto press = [&slider](SliderControlPresenter::Button b) {
        QTest::mouseClick(slider.button(static_cast<int>(b)), Qt::LeftButton);
    };
    const auto showsTheLastFigures = [&](const char* how) {
        EXPECT_EQ(bar.completionETARo()->text().toStdString(), ControlViewPresenter::formatTime(lastEstimate)) << how;
        EXPECT_EQ(slider.percentRo()->text().toStdString(), std::to_string(lastPercent)) << how;
        // Still -1 if no read time has been announced, and then there is nothing to compare.
        if (lastReadTime >= 0) {
            EXPECT_EQ(bar.readTimerRo()->text().toStdString(), ControlViewPresenter::formatTime(lastReadTime)) << how;
        }
    };

    for (const bool runOut : {true, false}) {
        const char* how = runOut ? "the text ran out" : "the stop button";
        window.loadTextBuffer(text, TextEncoding::MacRoman, {}, start);
        QApplication::processEvents();
        QString shown = bar.completionETARo()->text();
        std::vector<qint64> changes;
        int announced = 0;
        // Has a key of its own, so that it can be removed in each pass while the three observers
        // above stay.
        center.addObserver(
            &announced, N::kSetCompletionETANotification, [&](const platform::Notification&) { ++announced; });
        QElapsedTimer played;
        played.start();
        press(SliderControlPresenter::Button::Play);
        ASSERT_TRUE(window.pacing().playing()) << how;
        while (window.pacing().playing() && played.elapsed() < 10000) {
            // The wait serves the event loop, so play can end during it; playing() is asked again
            // before the text is compared.
            QTest::qWait(2);
            // Changes at the stop itself are not held.
            if (window.pacing().playing() && bar.completionETARo()->text() != shown) {
                shown = bar.completionETARo()->text();
                changes.push_back(played.elapsed());
            }
            // At 50 ms a word, 1.3 s gives about 26 chunks, enough for the more than 20
            // announcements required, and is long enough for a one-second update.
            if (!runOut && played.elapsed() > 1300)
                press(SliderControlPresenter::Button::Stop);
        }
        center.removeObserver(&announced);
        // The figure waiting when play stopped is up at once, not a second later.
        showsTheLastFigures(how);
        EXPECT_GT(announced, 20) << how;
        ASSERT_FALSE(changes.empty()) << how;
        // Starts at the second change, since the first has no earlier one to measure from. The
        // limit of 950 leaves 50 ms for polling and scheduling.
        for (std::size_t i = 1; i < changes.size(); ++i)
            EXPECT_GE(changes[i] - changes[i - 1], 950) << how << ", change " << i;
        // The stop completes when the chunk on screen has had its time.
        while (window.pacing().timerOn() && played.elapsed() < 12000)
            QTest::qWait(5);
        EXPECT_FALSE(window.pacing().timerOn()) << how;
        showsTheLastFigures(how);
    }
    center.removeObserver(&lastEstimate);
    CurrentOptions::instance().setOptions(saved);
}

} // namespace
