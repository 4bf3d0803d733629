#pragma once

#include "platform/events/NotificationCenter.h"
#include "reading/bars/MarginFrame.h"

#include <cstdint>
#include <functional>

class MarginStore;

/// The rules of the margin frame around the text: two handles on its top edge set the width
/// of the text column (the margin), which stays centred and at least 40 points wide. The
/// margin is the user's option, or a manual one the paced test screen sets.
///
/// The margin is held while a handle is dragged and saved once when the drag ends. A column
/// wider than the frame allows is narrowed for drawing only: the user's margin stays as set
/// and comes back when the frame grows again.
///
/// x is in points from the frame's left edge, y from its top edge.
class BorderViewPresenter final : public MarginFrame {
public:
    /// The handles sit in a strip this high along the top edge.
    static constexpr float kHandleStrip = 22;
    /// The column is never drawn wider than the frame less this.
    static constexpr float kFrameSlack = 40;

    BorderViewPresenter(MarginStore& store, platform::NotificationCenter& center);
    ~BorderViewPresenter() override;
    BorderViewPresenter(const BorderViewPresenter&) = delete;
    BorderViewPresenter& operator=(const BorderViewPresenter&) = delete;

    /// Observes "MaximizeMarginsNotification".
    void observe();
    void setChangedHook(std::function<void()> changed) { mChanged = std::move(changed); }
    /// The frame's width, as laid out.
    void setFrameWidth(float width);
    float frameWidth() const { return mWidth; }

    /// The widest column: handles 22 points from the sides.
    void receiveMaximizeMargins();
    /// Handles at this distance from the frame's sides: the margin becomes the frame's width
    /// less twice the distance, and the window lays the text out again.
    void updateMargin(std::int32_t distance);
    std::int32_t getMargin();
    /// The user's margin, held until saved (with the manual margin on, nothing).
    void setMargin(std::int32_t margin);
    void setManualMargin(std::int32_t margin) override;
    void resetMarginOverride();
    bool manualOverride() const { return m_bManualOverride; }

    void mouseDown(float x, float y);
    void mouseDragged(float x);
    /// Ends a drag; a margin changed by it is saved now.
    void mouseUp();
    bool dragging() const { return m_bTrackingMargin; }

    /// The margin as drawn in a frame of that width: at most the width less 40.
    static std::int32_t drawnMargin(std::int32_t margin, float width);
    std::int32_t drawnMargin() { return drawnMargin(getMargin(), mWidth); }
    /// The handles' x origins for handle pictures of these widths: each centred 3 points
    /// outside its edge of the drawn column.
    float leftHandleX(float handleWidth);
    float rightHandleX(float handleWidth);

private:
    void changed();

    MarginStore& mStore;
    platform::NotificationCenter& mCenter;
    std::function<void()> mChanged;
    float mWidth = 0;
    bool m_bTrackingMargin = false;
    bool m_bManualOverride = false;
    bool mUnsaved = false;
    std::int32_t m_margin = 0;
};
