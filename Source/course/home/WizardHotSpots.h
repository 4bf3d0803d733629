#pragma once

#include <array>
#include <string>

/// The places of the home window that explain themselves under the mouse: the 36 parts of
/// the Reading Mode picture and the ten Menu Mode images. A point lies in a rectangle when
/// x <= px < x + width and y <= py < y + height; where rectangles overlap the later one wins.
class WizardHotSpots final {
public:
    WizardHotSpots() = delete;

    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool contains(int px, int py) const { return x <= px && px < x + width && y <= py && py < y + height; }
    };

    static constexpr int kExpertCount = 36;
    static constexpr int kMenuCount = 10;
    /// How far the picture's coordinates lie from the window's, in x and in y.
    static constexpr int kOffset = 24;

    /// The Reading Mode parts, in the coordinates of the picture (window less kOffset, y up
    /// from the picture's bottom edge).
    static const std::array<Rect, kExpertCount>& expertRects();
    /// The part under the point, 0 to 35; -1 for none.
    static int expertItemAt(int px, int py);
    /// The "Wizard" key explaining a part: "exp00" for -1, else "exp01" to "exp36".
    static std::string expertKey(int index);

    /// The item under the point among the image frames, 0 to 9; -1 for none.
    static int menuItemAt(const std::array<Rect, kMenuCount>& frames, int px, int py);
    /// The "Display" key explaining a Menu Mode item (0 to 9); the general text for others.
    static const char* menuKey(int index);
    /// The picture of an item (0 to 9), lit or not: "wz-tab2-opt1-on.png" and so on.
    static std::string menuImageName(int index, bool on);
};
