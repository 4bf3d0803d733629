/*
 * Stacks the tool strip from the top and the bars from the bottom, leaving the margin frame the
 * rest: at height 600 with both bars, 32 to 343; without the control bar, 32 to 565.
 */
#include "reading/frame/ReadingFrameLayout.h"

#include <algorithm>

ReadingFrameLayout::Frames ReadingFrameLayout::layout(int width, int height, bool sliderShown, bool controlShown)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    Frames f;
    f.toolStrip = {0, 0, width, std::min(kToolStripHeight, height)};
    f.controlBar = {0, height - kControlBarHeight, width, kControlBarHeight};
    const int barsTop = controlShown ? f.controlBar.y : height;
    f.sliderBar = {0, barsTop - kSliderBarHeight, width, kSliderBarHeight};
    const int marginBottom = sliderShown ? f.sliderBar.y : barsTop;
    const int marginTop = f.toolStrip.height;
    f.marginFrame = {0, marginTop, width, std::max(marginBottom - marginTop, 0)};
    return f;
}
