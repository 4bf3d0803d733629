#include "core/messages/NotificationNames.h"
#include "platform/events/NotificationCenter.h"
#include "reading/engine/MainViewModel.h"
#include "reading/pacing/PacingEngine.h"
#include "reading/ui/engine/MainViewExpert.h"
#include "reading/ui/frame/LumWindow.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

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
    EXPECT_LT(view.getStart(), later);
    EXPECT_GE(view.getStart(), first);
}

TEST(ReadingWindowPacing, ManualTimingCountsTheChunkOnScreenAtStartAndEachForward)
{
    LumWindow window;
    window.show();
    window.loadText("one two three four five six seven eight nine ten", TextEncoding::MacRoman, false);
    auto& center = platform::NotificationCenter::instance();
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

} // namespace
