// Where the reading window's parts go as its bars show and hide.
#include "reading/frame/ReadingFrameLayout.h"

#include <gtest/gtest.h>

namespace {

using L = ReadingFrameLayout;

TEST(ReadingFrameLayout, TheBarsStandAtTheBottomUnderTheMarginFrame)
{
    const L::Frames f = L::layout(800, 600, true, true);
    EXPECT_EQ(f.toolStrip, (FrameRect {0, 0, 800, L::kToolStripHeight}));
    EXPECT_EQ(f.controlBar, (FrameRect {0, 600 - 222, 800, 222}));
    EXPECT_EQ(f.sliderBar, (FrameRect {0, 600 - 222 - 35, 800, 35}));
    EXPECT_EQ(f.marginFrame, (FrameRect {0, L::kToolStripHeight, 800, 600 - 222 - 35 - L::kToolStripHeight}));
}

TEST(ReadingFrameLayout, AHiddenBarGivesItsHeightToTheMarginFrame)
{
    const L::Frames both = L::layout(800, 600, true, true);
    const L::Frames noSlider = L::layout(800, 600, false, true);
    const L::Frames noControls = L::layout(800, 600, true, false);
    const L::Frames none = L::layout(800, 600, false, false);

    // The slider bar: the margin frame grows down by 35, nothing else moves.
    EXPECT_EQ(noSlider.marginFrame.y, both.marginFrame.y);
    EXPECT_EQ(noSlider.marginFrame.height, both.marginFrame.height + 35);
    EXPECT_EQ(noSlider.controlBar, both.controlBar);
    // The control bar: the slider bar moves down by 222 and the margin frame grows by 222.
    EXPECT_EQ(noControls.sliderBar.y, both.sliderBar.y + 222);
    EXPECT_EQ(noControls.marginFrame.height, both.marginFrame.height + 222);
    EXPECT_EQ(none.marginFrame.height, both.marginFrame.height + 222 + 35);
    EXPECT_EQ(none.marginFrame.y + none.marginFrame.height, 600);
    // Shown again, every frame is where it was: the layout depends on the switches alone.
    EXPECT_EQ(L::layout(800, 600, true, true), both);
}

TEST(ReadingFrameLayout, AWindowTooLowForTheBarsLeavesTheMarginFrameEmptyNotNegative)
{
    const L::Frames f = L::layout(300, 200, true, true);
    EXPECT_EQ(f.marginFrame.height, 0);
    EXPECT_EQ(L::layout(-5, -5, false, false).marginFrame, (FrameRect {0, 0, 0, 0}));
}

} // namespace
