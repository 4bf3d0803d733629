#pragma once

/// Which Menu Mode item is lit as the mouse moves: one at a time, with the menu sound when
/// the pointer reaches another item.
class MenuHover final {
public:
    struct Change {
        int off = -1; // the item to put out, -1 for none
        int on = -1; // the item to light, -1 for none
        bool playSound = false;
    };

    /// The mouse is over item (0 to 9, -1 for none) of the Menu Mode tab.
    Change moved(int item, bool soundOn);
    /// The tab is no longer Menu Mode: the lit item goes out.
    Change leaveTab();
    int lastItem() const { return mLast; }

private:
    int mLast = -1;
};
