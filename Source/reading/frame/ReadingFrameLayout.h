#pragma once

#include "reading/frame/FrameRect.h"

/// Where the parts of the reading window's content go: the tool strip along the top (the
/// search field and the two bar switches), the margin frame with the display view, and at the
/// bottom the slider bar above the control bar. A hidden bar gives its height to the margin
/// frame; when the control bar goes, the slider bar moves down by its height. The window's
/// frame itself never changes with the bars.
class ReadingFrameLayout final {
public:
    static constexpr int kControlBarHeight = 222;
    static constexpr int kSliderBarHeight = 35;
    static constexpr int kToolStripHeight = 32;

    struct Frames {
        FrameRect toolStrip;
        FrameRect marginFrame;
        FrameRect sliderBar; // where the bar stands, shown or not
        FrameRect controlBar;

        bool operator==(const Frames&) const = default;
    };

    /// The frames within content of that size (coordinates relative to the content).
    static Frames layout(int width, int height, bool sliderShown, bool controlShown);
};
