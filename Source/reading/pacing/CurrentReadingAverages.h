#pragma once

#include "reading/pacing/ReadingAverages.h"
#include "reading/pacing/ReadingTotals.h"

/// The logged-on user's sums in the shared CurrentPrefs ("AveTotalWords", "AveTotalTime").
class CurrentReadingAverages final : public ReadingAverages, public ReadingTotals {
public:
    void addRun(std::int64_t words, std::int64_t milliseconds) override;
    std::int64_t totalWords() override;
    std::int64_t totalMilliseconds() override;
    void resetTotals() override;
};
