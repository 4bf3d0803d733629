#pragma once

#include <optional>

namespace platform {

/// Where a window of the program goes when it is shown: the one rule every window follows,
/// as plain rectangle arithmetic. Rectangles are in screen coordinates with y growing downwards;
/// a window's own rectangle (its client area) lies inside the frame the window system draws
/// around it, and the whole frame has to stay on the screen's available area.
class WindowPlacement final {
public:
    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Rect&) const = default;
        bool empty() const { return width <= 0 || height <= 0; }
    };
    /// The window system's frame around a window's own rectangle (title bar on top).
    struct Margins {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const Margins&) const = default;
    };

    /// Why a window stands where it is placed.
    enum class Anchor {
        Own, // the program gave it its place since it was last on the screen
        Remembered, // it was on the screen before: where it was then (beside its owner, if it moved)
        Owner, // first showing over a window it belongs to: centred on that window
        Screen, // first showing with no owner on the screen: centred on the available area
    };

    struct Request {
        Rect window; // the window's own rectangle now
        Size minimum; // the smallest own size the window allows
        Margins frame; // its frame, or the frame the window system is expected to give it
        Rect area; // the available area of its screen
        bool ownPlacement = false;
        std::optional<Point> remembered; // its own top left when it was last hidden
        std::optional<Rect> owner; // the frame of the shown window it belongs to
        std::optional<Point> rememberedOwner; // that owner's frame's top left, when it was shown then too
    };

    /// The anchor that wins: the program's own place, then where it was, then its owner,
    /// then the screen.
    static Anchor anchorOf(const Request& request);
    /// The window's own rectangle for this showing: placed by its anchor, then fitted on the
    /// area. Without an area (no screen) the window stays as it is.
    static Rect place(const Request& request);

    /// The frame around a window's own rectangle, and the own rectangle inside a frame.
    static Rect frameOf(const Rect& window, const Margins& frame);
    static Rect windowOf(const Rect& frameRect, const Margins& frame);
    /// The room a window's own rectangle has on the area once its frame is counted.
    static Rect windowArea(const Rect& area, const Margins& frame);
    /// A window of this own size whose frame is centred on the rectangle.
    static Rect centredOn(const Size& window, const Margins& frame, const Rect& on);
    /// The window moved, and shrunk no further than its minimum, so that its whole frame lies
    /// on the area; a frame that cannot fit keeps its title bar and left edge on it. A window
    /// that fits already stays where it is.
    static Rect fit(const Rect& window, const Size& minimum, const Margins& frame, const Rect& area);
};

} // namespace platform
