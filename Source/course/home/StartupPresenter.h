#pragma once

#include <string>

/// The start-up screen's rules: the check box writes "ShowStartupScreen" at once, each mode
/// button stores its tab in "TabLabel", and the pictures follow the button under the mouse.
class StartupPresenter final {
public:
    static constexpr int kButtonCount = 4;

    /// Whether the screen comes at the next logon: the stored "ShowStartupScreen" means the
    /// opposite (on: do not show it), so the box shows and writes the flag inverted.
    static bool showAtStartup();
    static void setShowAtStartup(bool show);
    /// The tab of a mode button, 1 to 4: Course Mode, Menu Mode, Reading Mode, Admin.
    static const char* tabForButton(int button);
    /// Stores the button's tab in "TabLabel".
    static void chooseButton(int button);

    /// What the pictures must change to after the mouse moved over button `hovered` (0: none).
    struct PictureChange {
        bool changed = false;
        int description = 0; // "center%d.jpg"
        int lit = 0; // the button that lights, 0 for none
        int dimmed = 0; // the button that goes off, 0 for none; with lit 0 all four go off
    };
    /// The hover of the current view (kept between runs) and the number whose pictures are
    /// shown (shared by every start-up view) move to `hovered`.
    static PictureChange mouseOver(int hovered);
    /// The number whose pictures are shown now.
    static int shownNumber();
    static std::string descriptionPicture(int number);
    static std::string buttonPicture(int button, bool on);
};
