#pragma once

#include "core/records/FontRec.h"
#include "reading/frame/FrameRect.h"
#include "reading/text/TextData.h"

#include <cstdint>
#include <optional>
#include <string>

/// What the reading window's rules ask of the window around them: the screen and the window's
/// frame, the two bars, the display view and the two bookmark dialogs.
class ReadingFrameView {
public:
    virtual ~ReadingFrameView() = default;

    /// The visible area of the first screen, the one with the menu bar.
    virtual FrameRect visibleRect() = 0;
    /// The window's frame, its title bar included.
    virtual FrameRect windowFrame() = 0;
    virtual void setWindowFrame(const FrameRect& frame) = 0;
    /// Shows and hides the bars; the margin frame takes the room of a hidden one.
    virtual void showBars(bool sliderShown, bool controlShown) = 0;

    // The display view.
    virtual void refreshDisplay() = 0;
    /// Announces the view's reading position, as the pacing engine does after a move.
    virtual void announcePercent() = 0;
    virtual bool doesXNumLinesFit(std::int32_t count) = 0;
    virtual std::int32_t longestLine() = 0;
    virtual void setFontAttribute(const FontRec& font) = 0;
    virtual TextOffset position() = 0;
    virtual void setPosition(TextOffset offset) = 0;
    /// Bytes of the loaded text.
    virtual TextOffset textLength() = 0;

    // The bookmark dialogs, run modally.
    /// Names a new bookmark at the position; the dialog stores it.
    virtual void runBookMarkNamePanel(const std::string& path, std::int32_t position) = 0;
    /// One of the file's bookmarks: its position within the text, or nothing when cancelled.
    virtual std::optional<std::int32_t> runGotoBookMarkPanel(const std::string& path) = 0;
};
