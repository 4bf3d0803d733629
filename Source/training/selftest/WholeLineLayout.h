#pragma once

/// The timed reading panel shows its story in whole lines: the panel's height leaves room
/// for a whole number of lines, and the arrow keys move the text by one line.
class WholeLineLayout final {
public:
    struct Frame {
        int x = 0;
        int y = 0; // top edge, y growing downwards
        int width = 0;
        int height = 0;
    };

    static constexpr int kPanelWidth = 640;

    /// The panel on the visible screen area: 640 wide and centred when the area is wider,
    /// else the area's width; resting on the area's bottom; as tall as fits the chrome
    /// (everything but the text's lines) and a whole number of lines, one at least.
    static Frame panelFrame(const Frame& visible, int chromeHeight, int lineHeight);

    enum class Key { Up, Down, Other };
    struct Scroll {
        bool handled = false; // false: the key goes to the default handling
        int top = 0; // where the text's top is to be, when handled and moved
        bool moved = false;
    };
    /// One arrow key on a text whose hiddenLines lines do not fit, scrolled to position
    /// (0 to 1 of the way down).
    static Scroll arrowKey(Key key, int hiddenLines, double position, int lineHeight);
};
