#pragma once

#include "platform/events/NotificationCenter.h"

#include <cstdint>
#include <functional>

/// The rules of the reading window's slider bar: play and stop, page and word steps, the
/// bookmark commands, and the knob that shows and sets the reading position in percent. The
/// bar holds no reading state but whether the window plays; it talks through notifications.
///
/// x is in points from the bar's left edge; the track runs from 65 to 380.
class SliderControlPresenter final {
public:
    enum class Button { Stop, Play, PageBack, PageForward, WordBack, WordForward, SetBookmark, GotoBookmark };
    static constexpr int kButtonCount = 8;

    static constexpr float kTrackStart = 65;
    static constexpr float kTrackEnd = 380;
    static constexpr float kTrackLength = 315;
    /// A press counts from the track's start over this width (a little past the track's end).
    static constexpr float kPressWidth = 319;

    explicit SliderControlPresenter(platform::NotificationCenter& center);
    ~SliderControlPresenter();
    SliderControlPresenter(const SliderControlPresenter&) = delete;
    SliderControlPresenter& operator=(const SliderControlPresenter&) = delete;

    /// Registers the observers; the knob starts at the track's start, the readout at 0.
    void observe();
    void setChangedHook(std::function<void()> changed) { mChanged = std::move(changed); }

    // The buttons.

    void press(Button button);
    void playButton();
    void stopButton();
    void pageBack();
    void pageForward();
    void backWord();
    void forwardWord();
    void bookMarkAdd();
    void gotoBookMark();

    // The knob.

    /// Knob and readout to the point's x; with broadcast the percent is posted.
    void updateSlider(float x, bool broadcast);
    void mouseDown(float x);
    void mouseDragged(float x);
    void mouseUp(float x);
    bool dragging() const { return m_bTrackingMargin; }

    // What the observers do.

    void turnOnToolTips(bool on);
    /// The engine's position: the knob moves there and the readout shows that percent.
    void updateSliderAndPercent(std::int32_t percent);
    void receiveTogglePlayStop();
    void receiveForcedPlayStop(bool playing);

    /// The percent at x: 100 past the track's end, else the whole part of the distance along it.
    static std::int32_t percentAt(float x);
    /// The same without the rule for past the end.
    static std::int32_t percentAlong(float x);
    static float xOfPercent(std::int32_t percent);

    float knobX() const { return m_knobPt; }
    std::int32_t percent() const { return mPercent; }
    bool playing() const { return m_bPlaying; }
    bool toolTipsOn() const { return mToolTipsOn; }
    static const char* toolTipKey(Button button);

private:
    void changed();

    platform::NotificationCenter& mCenter;
    std::function<void()> mChanged;
    float m_knobPt = kTrackStart;
    std::int32_t mPercent = 0;
    bool m_bTrackingMargin = false;
    bool m_bPlaying = false;
    bool mToolTipsOn = false;
};
