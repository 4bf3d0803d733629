#pragma once

#include "core/records/OptRec.h"
#include "reading/stores/BookMarks.h"

#include <cstdint>
#include <functional>
#include <string>

class OptionsStore;
class ReadingFrameView;

namespace platform {
class NotificationCenter;
}

/// The rules of the reading window's frame: showing and hiding the two bars (kept in the
/// options), the window's frame kept in the options and fitted to the screen, the display
/// recommendation after a change of display mode, and the two bookmark commands. The Qt window
/// shows what it decides through ReadingFrameView.
class LumWindowPresenter final {
public:
    /// openBookMarks answers the user's bookmarks as the file holds them now.
    LumWindowPresenter(ReadingFrameView& view, OptionsStore& options, platform::NotificationCenter& center,
        std::function<BookMarks()> openBookMarks);
    ~LumWindowPresenter();
    LumWindowPresenter(const LumWindowPresenter&) = delete;
    LumWindowPresenter& operator=(const LumWindowPresenter&) = delete;

    /// Registers the handlers of the frame's notifications: the two bar toggles, the options
    /// update, the two bookmark commands, the display recommendation, the screen size update
    /// and the margin update.
    void observeCommands();

    // The bars.

    /// Keeps the choice in the options and shows or hides the bar.
    void setSliderViewHidden(bool hide);
    void setControlViewHidden(bool hide);
    void sliderControlToggle() { setSliderViewHidden(mSliderShown); }
    void controlToggle() { setControlViewHidden(mControlShown); }
    bool sliderShown() const { return mSliderShown; }
    bool controlShown() const { return mControlShown; }
    /// The bars follow the options; the display is laid out again.
    void optionsUpdate();
    /// The user dragged a margin: the display is laid out again.
    void updateMargin();

    // The window's frame.

    /// A move or resize of the window has ended: its frame goes into the options.
    void windowDidMoveOrResize();
    /// A preset or custom option set was applied: the window takes the options' frame,
    /// fitted to the screen.
    void screenSizeUpdate();
    std::int32_t getAppWidth();
    std::int32_t getAppHeight();
    /// Widens the window for a text column; answers the column's width.
    std::int32_t resizeWidth(std::int32_t textWidth);
    /// Stretches the window by the codes of WindowGeometry::stretch.
    void resizeScreenWidthAndHeight(int widthCode, int heightCode);

    /// Asks whether to take the settings that suit the display mode better, and takes them on Yes.
    void receiveDisplayRecommendation();

    // Bookmarks of the loaded text.

    /// The file the loaded text came from; empty for pasted text.
    void setCurFileName(std::string path) { m_curFileName = std::move(path); }
    const std::string& curFileName() const { return m_curFileName; }
    /// Names a bookmark at the reading position; "TextNotLoaded" without a file.
    void setBookMark();
    /// Goes to a bookmark of the file: "TextNotLoaded" without a file, "NoBookMarks" when it has
    /// none, at once to its only one, else to the one the user chooses.
    void gotoBookMark();

private:
    OptRec options();
    /// One bar: its switch in the options and whether it shows.
    void setBarHidden(std::uint8_t OptRec::*hidden, bool& shown, bool hide);
    void goTo(std::int32_t position);

    ReadingFrameView& mView;
    OptionsStore& mOptions;
    platform::NotificationCenter& mCenter;
    std::function<BookMarks()> mOpenBookMarks;
    bool mSliderShown = true;
    bool mControlShown = true;
    std::string m_curFileName;
};
