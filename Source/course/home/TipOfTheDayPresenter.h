#pragma once

#include <string>

/// The tip of the day: which of the 32 tips shows, Next and Previous wrapping round, and OK
/// remembering the tip after the one shown.
class TipOfTheDayPresenter final {
public:
    static constexpr int kTipCount = 32;

    /// Starts at "TipNumber" (a number outside 0 to 31 starts at tip 0).
    void initialize();
    int currentTip() const { return mCurrentTip; }
    /// The "Tips" key of the tip shown: "tip00" to "tip31".
    std::string key() const;
    std::string text() const;
    bool showAtStartup() const;
    void next();
    void previous();
    /// Stores "TipStartup" and, moved on by one, "TipNumber".
    void ok(bool showAtStartup);

private:
    int mCurrentTip = 0;
};
