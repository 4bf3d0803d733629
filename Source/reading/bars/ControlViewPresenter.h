#pragma once

#include "platform/events/NotificationCenter.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class OptionsStore;
class ReadingTotals;
class SpeechPreferences;
struct OptRec;

/// The rules of the reading window's control bar: the target speed with its staircase, the
/// unit, limits and indicators, the five readouts of the readings, and the nine buttons. The
/// bar keeps no reading state: every button posts a notification and every readout is set by
/// one. Speeds chosen on the bar are written straight into the user's options.
///
/// Coordinates are the bar's own with y growing upward from its lower edge, as the drawing
/// and the staircase's click geometry are defined.
class ControlViewPresenter final {
public:
    enum class Button {
        ManualForward,
        ManualBack,
        BurstRepeat,
        BurstForward,
        Wizard,
        ResetTimer,
        ResetActualWPM,
        StartTimer,
        StopTimer,
    };
    static constexpr int kButtonCount = 9;

    /// A rectangle in bar coordinates (origin at the lower left).
    struct Rect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        bool contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    };

    /// The clickable frame of the staircase: the bars stand on y = 105 from x = 16, each 8
    /// points wide, bar k + 1 rising 3 k + 14 points.
    static constexpr Rect kStaircaseFrame {12, 101, 168, 78};
    static constexpr float kStaircaseLeft = 16;
    static constexpr float kStaircaseBase = 105;
    static constexpr float kStaircaseBarWidth = 8;
    /// How high bar k + 1 rises above the base line.
    static constexpr int barHeight(int k) { return 3 * k + 14; }

    ControlViewPresenter(
        OptionsStore& options, SpeechPreferences& speech, ReadingTotals& totals, platform::NotificationCenter& center);
    ~ControlViewPresenter();
    ControlViewPresenter(const ControlViewPresenter&) = delete;
    ControlViewPresenter& operator=(const ControlViewPresenter&) = delete;

    /// Registers the bar's observers (once, when the bar is made).
    void observe();
    /// Called after any shown value changed.
    void setChangedHook(std::function<void()> changed) { mChanged = std::move(changed); }

    // The buttons.

    void press(Button button);
    void manualForward();
    void manualBack();
    void manualStartTimer();
    void manualStopTimer();
    void burstRepeat();
    void burstForward();
    void resetTimer();
    void resetActualWPM();
    void launchWizard();

    /// A click released at the point: a counted staircase click chooses that bar's speed.
    void mouseUp(float x, float y);

    /// What a number typed into the target speed box came to.
    struct TypedSpeed {
        bool stored = false; // false: outside the speed limits, told, and nothing stored
        std::int32_t value = 0; // the number read, within the box's limits
    };
    /// A number typed into the target speed box and confirmed, read and clamped as the speed
    /// dialog's fields are (1 to 999999, in the unit shown). A reading speed outside the lower
    /// and upper limits is refused, as that dialog refuses it, with a message naming them;
    /// while speech is on the box holds the speech speed, kept within its scale of 1 to 20.
    [[nodiscard]] TypedSpeed typeSpeed(std::string_view text);
    /// The bar index (0 to 19) a click chooses, or nothing for a click beside or above the bars.
    static std::optional<int> staircaseHit(float x, float y);

    // What the observers do.

    void turnOnToolTips(bool on);
    void turnOnLightingBolt(bool playing);
    void updateFineTune(bool on);
    void updateTargetSpeedImage(std::int64_t unit);
    void updateTargetSpeedLimits();
    void updateTargetSpeed();
    void updateReadtime(std::int64_t seconds);
    void updateWordsPerMinute(std::int64_t wpm);
    void updateLastTraditional(std::int64_t wpm);
    void updateAverageActualWPM();
    void updateCompletionETA(std::int64_t seconds);
    void userChanged();
    /// A speed step from the key map, by the notification's name.
    void receiveSpeedChange(const std::string& name);

    void setSpeedValue(std::int32_t speed);
    /// Lights bars 1 to index + 1; an index outside 0 to 19 changes nothing.
    void setSpeedBar(std::int32_t index);

    // Formatting.

    /// "%02d:%02d" minutes and seconds below 100 minutes, "99:+" from there and for negatives.
    static std::string formatTime(std::int64_t seconds);
    /// The speed as a multiple of 250 words per minute ("2.0 x"), "?" when negative.
    static std::string formatTraditional(std::int64_t wpm);
    /// Words per minute of the sums, 0 without time.
    static std::int64_t averageWPM(std::int64_t words, std::int64_t milliseconds);
    /// The staircase index of a speed: (speed - low) / ((high - low) / 19) on integers, in 0 to 19.
    static std::int32_t staircaseIndex(const OptRec& rec);
    /// The speed bar k chooses: low + k * (high - low) / 19, the step taken as a fraction.
    static std::int32_t staircaseSpeed(const OptRec& rec, int k);

    // What the bar shows.

    const std::string& targetSpeed() const { return mTargetSpeed; }
    const std::string& lastActualWPM() const { return mLastActualWPM; }
    const std::string& lastTraditional() const { return mLastTraditional; }
    const std::string& averageActualWPM() const { return mAverageActualWPM; }
    const std::string& completionETA() const { return mCompletionETA; }
    const std::string& readTimer() const { return mReadTimer; }
    const std::string& speedLowLimit() const { return mSpeedLowLimit; }
    const std::string& speedHighLimit() const { return mSpeedHighLimit; }
    std::int32_t speedBarIndex() const { return mSpeedBarIndex; }
    /// The picture of staircase bar n (1 to 20) as lit now.
    std::string barImage(int n) const;
    const char* lightingBoltImage() const { return mLightingBoltImage; }
    /// The playing indicator is lit: text plays or a burst runs.
    bool playing() const { return mPlaying; }
    const char* fineTuneImage() const { return mFineTuneImage; }
    const char* targetSpeedImage() const { return mTargetSpeedImage; }
    bool toolTipsOn() const { return mToolTipsOn; }
    /// The key of a button's tool tip in the "Tooltips" table.
    static const char* toolTipKey(Button button);

private:
    OptRec options();
    void store(const OptRec& rec);
    void changed();
    /// A readout takes text; the bar hears of it only when the text is new.
    void showReadout(std::string& readout, std::string text);

    OptionsStore& mOptions;
    SpeechPreferences& mSpeech;
    ReadingTotals& mTotals;
    platform::NotificationCenter& mCenter;
    std::function<void()> mChanged;

    std::string mTargetSpeed;
    std::string mLastActualWPM;
    std::string mLastTraditional;
    std::string mAverageActualWPM;
    std::string mCompletionETA;
    std::string mReadTimer;
    std::string mSpeedLowLimit;
    std::string mSpeedHighLimit;
    std::int32_t mSpeedBarIndex = 0;
    const char* mLightingBoltImage;
    const char* mFineTuneImage;
    const char* mTargetSpeedImage;
    bool mToolTipsOn = false;
    bool mPlaying = false;
};
