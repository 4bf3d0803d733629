#pragma once

#include "training/speed/TextPace.h"

#include <cstdint>
#include <string>

/// The four ways a test or drill speed is given, one row each: an explicit speed in a unit of
/// its own, a factor of the user's base reading speed (BRS), a factor of the goal speed, or a
/// percentage of the way from the BRS to the goal. The relative rows give words per minute, or
/// characters per minute when forced to characters: as many characters as that many words of
/// the text to be run hold (TextPace), so that the run paces the words per minute asked for.
/// Holds the rows' values and answers the speed they come to and what the speed group of a
/// dialog shows, a speed in characters with the words per minute it comes to over that text.
class SpeedRows final {
public:
    enum Row : std::int32_t { kExplicit = 0, kTimesBrs = 1, kTimesGoal = 2, kPercentBetween = 3 };

    /// Units: 0 words per minute, 1 characters per second, 2 characters per minute.
    struct Values {
        std::int32_t row = kExplicit;
        std::int32_t explicitSpeed = 0;
        std::int32_t explicitUnit = 0;
        double brsFactor = 0.0;
        double goalFactor = 0.0;
        std::int32_t percent = 0;
        bool forceToChar = false;
    };

    /// A speed and its unit. Wider than the records' 32 bits, so that a factor typed too large
    /// shows as the number it comes to and is refused rather than wrapping round.
    struct Speed {
        std::int64_t speed = 0;
        std::int32_t unit = 0;
        bool operator==(const Speed&) const = default;
    };

    /// What the speed group shows for the selected row; everything else of the group is hidden.
    struct Display {
        bool explicitControls = false; // the explicit speed and its unit menu
        bool approximateVisible = false;
        std::string approximateText;
        bool brsFactorVisible = false;
        bool goalFactorVisible = false;
        bool percentVisible = false;
        /// The relative rows: what the number means, force-to-characters and the speed it gives.
        bool relativeVisible = false;
        std::string relativeText;
        std::string resultText;
    };

    static constexpr std::int32_t kMinPercent = 1;
    static constexpr std::int32_t kMaxPercent = 100;

    Values& values() { return mValues; }
    const Values& values() const { return mValues; }
    void setBases(std::int32_t brs, std::int32_t goal)
    {
        mBrs = brs;
        mGoal = goal;
    }
    std::int32_t brs() const { return mBrs; }
    std::int32_t goal() const { return mGoal; }
    /// The text a speed in characters is converted over; none known by default.
    void setPace(const TextPace& pace) { mPace = pace; }
    const TextPace& pace() const { return mPace; }

    /// Selects a row (a value outside 0 to 3 selects row 0).
    void selectRow(std::int32_t row);
    /// Stores the percent forced into 1 to 100 and answers it.
    std::int32_t setPercent(std::int32_t percent);

    /// The selected relative row's speed in words per minute: trunc(BRS × factor),
    /// trunc(goal × factor), or BRS + (goal − BRS) × percent / 100 in whole numbers; 0 for the
    /// explicit row.
    std::int64_t relativeWPM() const;
    /// The speed a run is paced at: the explicit speed in its unit, or the relative speed in
    /// words per minute, or when forced to characters in characters per minute over the pace's
    /// letters a word (five while no text is known).
    Speed selectedSpeed() const;
    Display display() const;

    /// "%d CPM (Approximately %d WPM)" when forced to characters (the speed in characters over
    /// the pace's text and what it comes to in its words, or with its assumption), else
    /// "%d Words Per Minute".
    static std::string resultText(std::int64_t wordsPerMinute, bool forceToChar, const TextPace& pace);
    /// "Approximately %d Words Per Minute" (and the pace's assumption) for a speed in a unit
    /// other than words per minute.
    static std::string approximateText(std::int64_t speed, std::int32_t unit, const TextPace& pace);
    /// "%d Words Per Minute", or "Undetermined" for 0.
    static std::string baseSpeedText(std::int32_t wordsPerMinute);
    /// True for a speed a run can be paced at: 1 to the options' highest speed.
    static bool paceable(std::int64_t speed);

private:
    Values mValues;
    TextPace mPace;
    std::int32_t mBrs = 0;
    std::int32_t mGoal = 0;
};
