/*
 * Starts play on a ten-word text in a LumWindow by posting a notification, then checks that a
 * modal dialog takes its pacing engine out of play.
 */
#include "core/messages/NotificationNames.h"
#include "platform/NotificationCenter.h"
#include "reading/PacingEngine.h"
#include "reading/ui/LumWindow.h"
#include "reading/ui/MainViewExpert.h"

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
    // Delivers the events queued by showing the dialog before the engine is checked.
    QApplication::processEvents();
    EXPECT_FALSE(window.pacing().playing());
    // A stop still pending counts as well as a timer already off.
    EXPECT_TRUE(window.pacing().stopPending() || !window.pacing().timerOn());
    dialog.close();
}

} // namespace
