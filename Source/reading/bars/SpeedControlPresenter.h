#pragma once

#include "platform/events/NotificationCenter.h"

#include <cstdint>
#include <functional>

class OptionsStore;
struct OptRec;

/// The rules of the speed bar: a knob between the user's low and high speed limits, with a
/// down and an up button. It always sets the reading speed, also while speech is on, stores
/// it in the user's options and announces it with "UpdateTargetSpeedNotification".
///
/// x is in points from the bar's left edge; the track runs from 27 to 138.
class SpeedControlPresenter final {
public:
    enum class Button { SpeedDown, SpeedUp };

    static constexpr float kTrackStart = 27;
    static constexpr float kTrackEnd = 138;
    static constexpr float kTrackLength = 111;

    SpeedControlPresenter(OptionsStore& options, platform::NotificationCenter& center);
    ~SpeedControlPresenter();
    SpeedControlPresenter(const SpeedControlPresenter&) = delete;
    SpeedControlPresenter& operator=(const SpeedControlPresenter&) = delete;

    /// Registers the observers; the knob starts at the track's start.
    void observe();
    void setChangedHook(std::function<void()> changed) { mChanged = std::move(changed); }

    void press(Button button);
    void speedDownButton();
    void speedUpButton();
    /// Moves the knob by delta points (kept on the track) and stores the speed there. A step
    /// too small to change the speed still moves it by one unit, as long as the limit allows.
    void speedBarChange(std::int32_t delta);

    /// Knob to x; with broadcast the speed at x is stored and announced.
    void updateSlider(float x, bool broadcast);
    /// Knob to the stored speed, nothing posted.
    void updateSpeedSlider();
    void mouseDown(float x);
    void mouseDragged(float x);
    void mouseUp();
    bool dragging() const { return m_bTrackingMargin; }

    void turnOnToolTips(bool on);

    /// The speed at x between the limits (whole part, single precision).
    static std::int32_t speedAt(float x, std::int32_t low, std::int32_t high);
    /// Where the knob of a speed stands.
    static float xOfSpeed(std::int32_t speed, std::int32_t low, std::int32_t high);

    float knobX() const { return m_knobPt; }
    bool toolTipsOn() const { return mToolTipsOn; }
    static const char* toolTipKey(Button button);

private:
    OptRec options();
    void storeSpeed(std::int32_t speed);
    void changed();

    OptionsStore& mOptions;
    platform::NotificationCenter& mCenter;
    std::function<void()> mChanged;
    float m_knobPt = kTrackStart;
    bool m_bTrackingMargin = false;
    bool mToolTipsOn = false;
};
