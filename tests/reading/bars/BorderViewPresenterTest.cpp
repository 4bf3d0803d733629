/*
 * Drives the margin frame's presenter with mouse presses, drags and notifications, and checks what
 * reaches a fake margin store and the notification centre. The margin is the width of the text
 * column, centred in the frame, so a handle at distance d from its side means a margin of the
 * frame width less 2d. During a drag the store only holds the value; releasing the mouse saves it.
 */
#include "reading/bars/BorderViewPresenter.h"
#include "core/messages/NotificationNames.h"

#include "FakeBarStores.h"
#include "NotificationLog.h"

#include <gtest/gtest.h>

namespace {

namespace N = NotificationNames;

class MarginFrameRules : public ::testing::Test {
protected:
    MarginFrameRules()
    {
        // Subscribing lets the maximise notification reach the frame; the width of 600 puts the
        // centre at 300, on which the figures below rest.
        mFrame.observe();
        mFrame.setFrameWidth(600);
    }

    platform::NotificationCenter mCenter;
    FakeMarginStore mStore;
    BorderViewPresenter mFrame {mStore, mCenter};
    NotificationLog mLog {mCenter, {N::kUpdateMarginsNotificationFromUser}};
};

TEST_F(MarginFrameRules, APressSetsTheDistanceFromTheNearerSide)
{
    // With a width of 600, x = 500 is 100 from the right side and gives 600 - 2 x 100 = 400; x =
    // 16 gives 600 - 32 = 568.
    const struct {
        float x;
        std::int32_t margin;
    } cases[] = {
        {290, 40}, // within 20 of the centre: the narrowest column
        {500, 400}, // right of the centre: 100 from the right side
        {100, 400},
        {16, 568}, // the widest a press can set
        {584, 568},
    };
    for (const auto& c : cases) {
        mFrame.mouseDown(c.x, 10);
        EXPECT_EQ(mStore.held, c.margin) << c.x;
        mFrame.mouseUp();
    }
    EXPECT_EQ(mLog.names().size(), std::size(cases));
}

TEST_F(MarginFrameRules, APressOutsideTheHandleStripOrTooNearASideDoesNothing)
{
    for (auto [x, y] :
        {std::pair {15.9f, 10.0f}, {584.1f, 10.0f}, {100.0f, 22.0f}, {100.0f, -1.0f}, {100.0f, 300.0f}}) {
        mFrame.mouseDown(x, y);
        EXPECT_FALSE(mFrame.dragging()) << x << "," << y;
    }
    EXPECT_EQ(mStore.holds, 0);
    EXPECT_TRUE(mLog.names().empty());
}

TEST_F(MarginFrameRules, ADragIsHeldWhileItLastsAndSavedOnceWhenItEnds)
{
    mFrame.mouseDown(100, 5);
    mFrame.mouseDragged(10); // kept 24 from the side
    // 600 - 2 x 24 = 552: a drag stops further from the side than the 16 a press may reach.
    EXPECT_EQ(mStore.held, 552);
    mFrame.mouseDragged(290); // within 20 of the centre: ignored
    EXPECT_EQ(mStore.held, 552);
    mFrame.mouseDragged(450);
    EXPECT_EQ(mStore.held, 300);
    mFrame.mouseDragged(590);
    EXPECT_EQ(mStore.held, 552);
    EXPECT_EQ(mStore.saves, 0);
    EXPECT_EQ(mStore.saved, 300);
    mFrame.mouseUp();
    EXPECT_EQ(mStore.saves, 1);
    EXPECT_EQ(mStore.saved, 552);
    EXPECT_EQ(mLog.names().size(), 4u); // the press and three applied drags
    mFrame.mouseDragged(100); // no drag any more
    mFrame.mouseUp();
    EXPECT_EQ(mStore.held, 552);
    EXPECT_EQ(mStore.saves, 1);
}

TEST_F(MarginFrameRules, MaximizingSetsTheWidestColumnAndKeepsIt)
{
    mFrame.setFrameWidth(800);
    mCenter.post(N::kMaximizeMarginsNotification);
    // 800 - 756 = 44, so 22 points stay free on each side.
    EXPECT_EQ(mStore.held, 756);
    EXPECT_EQ(mStore.saves, 1);
    EXPECT_EQ(mLog.names().size(), 1u);
}

TEST_F(MarginFrameRules, AColumnWiderThanTheFrameIsNarrowedForDrawingOnly)
{
    mStore.held = 700;
    // Drawing leaves 20 points on each side: 600 - 40 = 560, with the column's left edge at 20.
    // The handle, 10 wide, is centred on that edge and moved 3 outwards.
    EXPECT_EQ(mFrame.drawnMargin(), 560);
    EXPECT_FLOAT_EQ(mFrame.leftHandleX(10), 20 - 5 - 3);
    EXPECT_FLOAT_EQ(mFrame.rightHandleX(10), 580 - 5 + 3);
    EXPECT_EQ(mStore.held, 700);
    EXPECT_EQ(mStore.holds, 0);
    EXPECT_EQ(mStore.saves, 0);
    // The frame grows again: the user's column is back.
    mFrame.setFrameWidth(1000);
    EXPECT_EQ(mFrame.drawnMargin(), 700);
    EXPECT_FLOAT_EQ(mFrame.leftHandleX(10), 150 - 5 - 3);
    // A frame of 20 less 40 would be negative, so the result stops at 0.
    EXPECT_EQ(BorderViewPresenter::drawnMargin(300, 20), 0);
}

TEST_F(MarginFrameRules, TheManualMarginIsShownAndNeverStored)
{
    mFrame.setManualMargin(420);
    EXPECT_TRUE(mFrame.manualOverride());
    EXPECT_EQ(mFrame.getMargin(), 420);
    mFrame.mouseDown(100, 5);
    mFrame.mouseDragged(200);
    mFrame.mouseUp();
    EXPECT_EQ(mStore.holds, 0);
    EXPECT_EQ(mStore.saves, 0);
    EXPECT_EQ(mLog.names().size(), 2u); // the window still lays the text out again
    EXPECT_EQ(mFrame.getMargin(), 420);
    mFrame.resetMarginOverride();
    EXPECT_EQ(mFrame.getMargin(), 300);
}

} // namespace
