#pragma once

#include "core/records/OptRec.h"
#include "reading/frame/FrameRect.h"

#include <cstdint>
#include <optional>

/// The reading window's frame as the reading options keep it, and the ways the window is fitted
/// to the screen. In the options windowX is the frame's left edge, windowY the distance from the
/// top of the screen's visible area down to the frame's top edge, and windowWidth and
/// windowHeight the frame's size; windowX -1 asks for a centred window. Every conversion here
/// measures the vertical position from the top edge, both ways.
class WindowGeometry final {
public:
    WindowGeometry() = delete;

    /// The frame widened by this much around the text column in fitTextWidth.
    static constexpr std::int32_t kFrameAroundColumn = 88;

    /// Writes the frame into the options' four fields.
    static void storeFrame(OptRec& rec, const FrameRect& frame, const FrameRect& visible);
    /// The frame the options' four fields describe.
    static FrameRect frameOf(const OptRec& rec, const FrameRect& visible);
    /// After a preset or custom option set was applied: the size is clamped to the visible
    /// area, and the frame centred on it when windowX is -1 or windowY is not 0 (the fields
    /// change to match). Answers the frame the window takes.
    static FrameRect fitToScreen(OptRec& rec, const FrameRect& visible);
    /// The frame made wide enough for a text column of textWidth points (plus the frame
    /// around it), at most the visible width, and centred across; the height stays. column
    /// receives the width the column gets.
    static FrameRect fitTextWidth(
        const FrameRect& frame, const FrameRect& visible, std::int32_t textWidth, std::int32_t& column);
    /// Stretches the frame: width code 4 takes the visible width, 16 keeps the frame's, any
    /// other 640; height code 8 the visible height, 16 the frame's, any other 480. The stretched
    /// frame is centred across and stands at the top of the visible area. Nothing when both
    /// codes are 16.
    static std::optional<FrameRect> stretch(
        const FrameRect& frame, const FrameRect& visible, int widthCode, int heightCode);
};
