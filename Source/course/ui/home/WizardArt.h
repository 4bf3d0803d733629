#pragma once

#include <QPixmap>

#include <string>

/// The pictures of the home window and the start-up screen, looked up by their names: the Menu
/// Mode images "wz-tab2-opt1-on.png" to "wz-tab2-opt10-off.png" (made by
/// scripts/make-home-media.py, read from the resource folder), and, drawn by the program itself,
/// the Reading Mode picture "wz-tab3-reading.png" (the reading window in small, with its bars'
/// own pictures, its parts placed from the hot-spot table so that the two always match), the
/// course table's "check2" and "checkbox", and the start-up screen's "button1-on.jpg" to "button4-off.jpg" and
/// "center0.jpg" to "center4.jpg".
class WizardArt final {
public:
    WizardArt() = delete;

    static constexpr int kReadingWidth = 440;
    static constexpr int kReadingHeight = 392;
    static constexpr int kMenuImageSize = 44;
    static constexpr int kStartupButtonWidth = 190;
    static constexpr int kStartupButtonHeight = 92;
    static constexpr int kDescriptionWidth = 400;
    static constexpr int kDescriptionHeight = 150;

    /// The picture of the name; an empty pixmap for a name it does not know.
    static QPixmap image(const std::string& name);

private:
    static QPixmap menuImage(int item, bool on);
    static QPixmap readingPicture();
    static QPixmap check(bool done);
    static QPixmap startupButton(int button, bool on);
    static QPixmap description(int number);
};
