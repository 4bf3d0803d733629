/*
 * Plain integer geometry for a text panel, with no state kept between calls.
 */
#include "training/selftest/WholeLineLayout.h"

#include <algorithm>

WholeLineLayout::Frame WholeLineLayout::panelFrame(const Frame& visible, int chromeHeight, int lineHeight)
{
    // Keeps the division below defined for a line height of zero or less.
    const int line = std::max(lineHeight, 1);
    Frame frame;
    if (visible.width > kPanelWidth) {
        frame.width = kPanelWidth;
        frame.x = visible.x + (visible.width - kPanelWidth) / 2;
    } else {
        frame.width = visible.width;
        frame.x = visible.x;
    }
    // With a height of 500, chrome of 90 and lines of 20, 410 / 20 gives 20 lines, so the frame is
    // 490 high and starts 10 below the area's top.
    const int lines = std::max((visible.height - chromeHeight) / line, 1);
    frame.height = lines * line + chromeHeight;
    frame.y = visible.y + visible.height - frame.height;
    return frame;
}

WholeLineLayout::Scroll WholeLineLayout::arrowKey(Key key, int hiddenLines, double position, int lineHeight)
{
    Scroll scroll;
    if (hiddenLines <= 0 || key == Key::Other)
        return scroll;
    scroll.handled = true;
    const double clamped = std::clamp(position, 0.0, 1.0);
    int current = static_cast<int>(clamped * hiddenLines + 0.5);
    if (key == Key::Up) {
        if (current > 0)
            --current;
    } else {
        if (current >= hiddenLines)
            return scroll; // already at the last line: nothing moves
        ++current;
    }
    scroll.moved = true;
    scroll.top = current * lineHeight;
    return scroll;
}
