#pragma once

#include "reading/ReadingAverages.h"

/// The logged-on user's sums in the shared CurrentPrefs.
class CurrentReadingAverages final : public ReadingAverages {
public:
    void addRun(std::int64_t words, std::int64_t milliseconds) override;
};
