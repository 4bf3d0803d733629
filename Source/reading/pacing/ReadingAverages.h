#pragma once

#include <cstdint>

/// The running sums of words read and milliseconds spent over every measured run.
class ReadingAverages {
public:
    virtual ~ReadingAverages() = default;
    virtual void addRun(std::int64_t words, std::int64_t milliseconds) = 0;
};
