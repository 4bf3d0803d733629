/*
 * Keeps two running sums, words read and milliseconds spent, in the shared preferences, so that a
 * speed can be averaged over many runs. Adding a run reads each stored sum, adds to it with
 * saturation and writes it back; no copy is held here.
 */
#include "reading/pacing/CurrentReadingAverages.h"

#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"

#include <algorithm>
#include <limits>

namespace {

// The stored sums are 32-bit; a sum that would pass the limit stays at it.
std::int32_t saturatedSum(std::int32_t stored, std::int64_t added)
{
    const std::int64_t sum = static_cast<std::int64_t>(stored) + added;
    // With 2147483000 stored, adding 1000 gives 2147484000 in 64 bits, which is stored as
    // 2147483647; a negative sum becomes 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void CurrentReadingAverages::addRun(std::int64_t words, std::int64_t milliseconds)
{
    CurrentPrefs& prefs = CurrentPrefs::instance();
    prefs.setIntValue(saturatedSum(prefs.intValue(PrefKeys::kAveTotalWords), words), PrefKeys::kAveTotalWords);
    prefs.setIntValue(saturatedSum(prefs.intValue(PrefKeys::kAveTotalTime), milliseconds), PrefKeys::kAveTotalTime);
}

std::int64_t CurrentReadingAverages::totalWords()
{
    return CurrentPrefs::instance().intValue(PrefKeys::kAveTotalWords);
}

std::int64_t CurrentReadingAverages::totalMilliseconds()
{
    return CurrentPrefs::instance().intValue(PrefKeys::kAveTotalTime);
}

void CurrentReadingAverages::resetTotals()
{
    CurrentPrefs& prefs = CurrentPrefs::instance();
    prefs.setIntValue(0, PrefKeys::kAveTotalWords);
    prefs.setIntValue(0, PrefKeys::kAveTotalTime);
}
