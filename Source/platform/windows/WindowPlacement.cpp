/*
 * Computes where a window goes, working on plain rectangles and margins without touching a real
 * window. A request is first reduced to one anchor, which gives a starting position, and the
 * result is then shrunk and shifted into the usable area. Centring and fitting are done on the
 * outer frame, so the margins count towards the space taken, and the answer is converted back to
 * the window's inner rectangle.
 */
#include "platform/windows/WindowPlacement.h"

#include <algorithm>

namespace platform {

namespace {

// One axis of fit: the frame's start on [areaStart, areaStart + areaLength), its length given.
int fitStart(int start, int length, int areaStart, int areaLength)
{
    // A frame longer than the area keeps its start (the title bar, the left edge) on it.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

// The order of the tests is the precedence: a remembered position beats an owner, and an empty
// owner rectangle falls through to the screen.
WindowPlacement::Anchor WindowPlacement::anchorOf(const Request& request)
{
    if (request.ownPlacement)
        return Anchor::Own;
    if (request.remembered)
        return Anchor::Remembered;
    if (request.owner && !request.owner->empty())
        return Anchor::Owner;
    return Anchor::Screen;
}

WindowPlacement::Rect WindowPlacement::place(const Request& request)
{
    if (request.area.empty())
        return request.window;
    const Size size {request.window.width, request.window.height};
    Rect placed = request.window;
    switch (anchorOf(request)) {
    case Anchor::Own:
        break;
    case Anchor::Remembered:
        placed.x = request.remembered->x;
        placed.y = request.remembered->y;
        // An owner moved since takes the window along, so that it stands beside it as before.
        if (request.owner && request.rememberedOwner) {
            // If the owner was at x 100 and is now at 150, a window remembered at 300 starts from
            // 350.
            placed.x += request.owner->x - request.rememberedOwner->x;
            placed.y += request.owner->y - request.rememberedOwner->y;
        }
        break;
    case Anchor::Owner:
        // Dereferencing is valid here since anchorOf answers Owner only when an owner is set.
        placed = centredOn(size, request.frame, *request.owner);
        break;
    case Anchor::Screen:
        placed = centredOn(size, request.frame, request.area);
        break;
    }
    return fit(placed, request.minimum, request.frame, request.area);
}

WindowPlacement::Rect WindowPlacement::frameOf(const Rect& window, const Margins& frame)
{
    return {window.x - frame.left, window.y - frame.top, window.width + frame.left + frame.right,
        window.height + frame.top + frame.bottom};
}

WindowPlacement::Rect WindowPlacement::windowOf(const Rect& frameRect, const Margins& frame)
{
    return {frameRect.x + frame.left, frameRect.y + frame.top, frameRect.width - frame.left - frame.right,
        frameRect.height - frame.top - frame.bottom};
}

WindowPlacement::Rect WindowPlacement::windowArea(const Rect& area, const Margins& frame)
{
    return windowOf(area, frame);
}

WindowPlacement::Rect WindowPlacement::centredOn(const Size& window, const Margins& frame, const Rect& on)
{
    const int frameWidth = window.width + frame.left + frame.right;
    const int frameHeight = window.height + frame.top + frame.bottom;
    // With 10 left and right, a 400 wide window on an area from 0 to 1000 has a 420 wide frame at
    // 290, so the window starts at 300.
    const Rect frameRect {
        on.x + (on.width - frameWidth) / 2, on.y + (on.height - frameHeight) / 2, frameWidth, frameHeight};
    return windowOf(frameRect, frame);
}

WindowPlacement::Rect WindowPlacement::fit(
    const Rect& window, const Size& minimum, const Margins& frame, const Rect& area)
{
    if (area.empty())
        return window;
    const Rect room = windowArea(area, frame);
    Rect fitted = window;
    // Only ever shrinks, and the minimum wins over the room: with room 600 and minimum 800, a
    // width of 1000 becomes 800, while 700 stays 700.
    fitted.width = std::min(fitted.width, std::max(room.width, minimum.width));
    fitted.height = std::min(fitted.height, std::max(room.height, minimum.height));
    Rect outer = frameOf(fitted, frame);
    // Must follow the shrinking, as the shift depends on the final outer size.
    outer.x = fitStart(outer.x, outer.width, area.x, area.width);
    outer.y = fitStart(outer.y, outer.height, area.y, area.height);
    return windowOf(outer, frame);
}

} // namespace platform
