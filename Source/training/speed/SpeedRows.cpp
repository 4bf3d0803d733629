/*
 * Turns the selected row and its values into a speed and into the texts that describe it. Both
 * selectedSpeed and display start from relativeWPM and convert through the same pace, so the
 * figure shown is the figure run. The results are computed afresh on each call, so a change of
 * values, bases or pace needs no refresh here.
 */
#include "training/speed/SpeedRows.h"

#include "core/records/OptRec.h"
#include "training/speed/SpeedArithmetic.h"

#include <algorithm>

using SpeedArithmetic::truncated;

void SpeedRows::selectRow(std::int32_t row)
{
    mValues.row = row >= kExplicit && row <= kPercentBetween ? row : kExplicit;
}

std::int32_t SpeedRows::setPercent(std::int32_t percent)
{
    mValues.percent = std::clamp(percent, kMinPercent, kMaxPercent);
    return mValues.percent;
}

std::int64_t SpeedRows::relativeWPM() const
{
    switch (mValues.row) {
    case kTimesBrs:
        // The product is cut, not rounded: a BRS of 250 times 1.25 is 312.5 and gives 312.
        return truncated(static_cast<double>(mBrs) * mValues.brsFactor);
    case kTimesGoal:
        return truncated(static_cast<double>(mGoal) * mValues.goalFactor);
    case kPercentBetween:
        // For a BRS of 200, a goal of 350 and 33 percent, 150 * 33 / 100 is 49, so the speed is
        // 249. The 64-bit operands keep the product from overflowing, and a goal below the BRS
        // gives a negative step.
        return std::int64_t {mBrs} + (std::int64_t {mGoal} - mBrs) * mValues.percent / 100;
    default:
        return 0;
    }
}

SpeedRows::Speed SpeedRows::selectedSpeed() const
{
    // Only the unit is forced into range; the speed is passed on as entered, and paceable is the
    // separate test of its limits.
    if (mValues.row == kExplicit)
        return {mValues.explicitSpeed, std::clamp<std::int32_t>(mValues.explicitUnit, 0, optlimits::kMaxUnit)};
    const std::int64_t wpm = relativeWPM();
    // In characters over the text to be run, so that the run comes to that many of its words.
    if (mValues.forceToChar)
        return {mPace.charactersPerMinute(wpm), 2};
    return {wpm, 0};
}

SpeedRows::Display SpeedRows::display() const
{
    Display d;
    switch (mValues.row) {
    case kTimesBrs:
        d.brsFactorVisible = true;
        d.relativeText = "Times Your Base Reading Speed (BRS)";
        break;
    case kTimesGoal:
        d.goalFactorVisible = true;
        d.relativeText = "Times User Goal Speed";
        break;
    case kPercentBetween:
        d.percentVisible = true;
        d.relativeText = "Percent (1 to 100)";
        break;
    default:
        d.explicitControls = true;
        d.approximateVisible = mValues.explicitUnit != 0;
        if (d.approximateVisible)
            d.approximateText = approximateText(mValues.explicitSpeed, mValues.explicitUnit, mPace);
        // Returning here leaves relativeVisible false and resultText empty for the explicit row.
        return d;
    }
    d.relativeVisible = true;
    d.resultText = resultText(relativeWPM(), mValues.forceToChar, mPace);
    return d;
}

std::string SpeedRows::resultText(std::int64_t wordsPerMinute, bool forceToChar, const TextPace& pace)
{
    if (!forceToChar)
        return std::to_string(wordsPerMinute) + " Words Per Minute";
    // The run paces the characters, each word by its own letters: the speed in words becomes
    // characters over the text to be run.
    const std::int64_t cpm = pace.charactersPerMinute(wordsPerMinute);
    // The words are converted back from the rounded character speed: 300 WPM over 10 words with 43
    // letters is 1290 CPM, which comes back as 300.
    return std::to_string(cpm) + " CPM (Approximately " + std::to_string(pace.wordsPerMinute(cpm, 2)) + " WPM"
        + pace.assumption() + ")";
}

std::string SpeedRows::approximateText(std::int64_t speed, std::int32_t unit, const TextPace& pace)
{
    return "Approximately " + std::to_string(pace.wordsPerMinute(speed, unit)) + " Words Per Minute"
        + pace.assumption();
}

std::string SpeedRows::baseSpeedText(std::int32_t wordsPerMinute)
{
    if (wordsPerMinute == 0)
        return "Undetermined";
    return std::to_string(wordsPerMinute) + " Words Per Minute";
}

bool SpeedRows::paceable(std::int64_t speed)
{
    return speed >= optlimits::kMinSpeed && speed <= optlimits::kMaxSpeed;
}
