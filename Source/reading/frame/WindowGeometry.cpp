/*
 * Converts between the options' four frame fields and screen rectangles, and computes centred,
 * fitted and stretched frames. Nothing here moves a window: callers pass in the current frame and
 * visible area and apply the answer. storeFrame and frameOf undo each other unless windowX is -1.
 */
#include "reading/frame/WindowGeometry.h"

#include <algorithm>

namespace {

// Half the room left, cut toward zero as the stored fields are whole points.
std::int32_t halfOf(std::int32_t room)
{
    // A window 5 points larger than the area gives -2, not -3.
    return static_cast<std::int32_t>(static_cast<double>(room) * 0.5);
}

} // namespace

void WindowGeometry::storeFrame(OptRec& rec, const FrameRect& frame, const FrameRect& visible)
{
    rec.windowX = frame.x;
    rec.windowY = frame.y - visible.y;
    rec.windowWidth = frame.width;
    rec.windowHeight = frame.height;
}

FrameRect WindowGeometry::frameOf(const OptRec& rec, const FrameRect& visible)
{
    if (rec.windowX == -1)
        return {visible.x + halfOf(visible.width - rec.windowWidth),
            visible.y + halfOf(visible.height - rec.windowHeight), rec.windowWidth, rec.windowHeight};
    return {rec.windowX, visible.y + rec.windowY, rec.windowWidth, rec.windowHeight};
}

FrameRect WindowGeometry::fitToScreen(OptRec& rec, const FrameRect& visible)
{
    rec.windowWidth = std::min(rec.windowWidth, visible.width);
    rec.windowHeight = std::min(rec.windowHeight, visible.height);
    // Only a frame with windowY 0 and windowX other than -1 keeps its place. The new windowX is a
    // screen position, windowY a distance from the visible top, as frameOf reads them.
    if (rec.windowX == -1 || rec.windowY != 0) {
        rec.windowX = visible.x + halfOf(visible.width - rec.windowWidth);
        rec.windowY = halfOf(visible.height - rec.windowHeight);
    }
    return frameOf(rec, visible);
}

FrameRect WindowGeometry::fitTextWidth(
    const FrameRect& frame, const FrameRect& visible, std::int32_t textWidth, std::int32_t& column)
{
    // With 1000 points visible, a 950-point column asks for 1038; the frame gets 1000 and the
    // column 912.
    const std::int32_t width = std::min(textWidth + kFrameAroundColumn, visible.width);
    column = width - kFrameAroundColumn;
    return {visible.x + halfOf(visible.width - width), frame.y, width, frame.height};
}

std::optional<FrameRect> WindowGeometry::stretch(
    const FrameRect& frame, const FrameRect& visible, int widthCode, int heightCode)
{
    if (widthCode == 16 && heightCode == 16)
        return std::nullopt;
    const std::int32_t width = widthCode == 16 ? frame.width : widthCode == 4 ? visible.width : 640;
    const std::int32_t height = heightCode == 16 ? frame.height : heightCode == 8 ? visible.height : 480;
    return FrameRect {visible.x + halfOf(visible.width - width), visible.y, width, height};
}
