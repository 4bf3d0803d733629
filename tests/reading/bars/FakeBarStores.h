#pragma once

#include "reading/bars/MarginStore.h"
#include "reading/pacing/ReadingTotals.h"

/// The average's sums as a test sets them; counts the resets.
class FakeTotals final : public ReadingTotals {
public:
    std::int64_t totalWords() override { return words; }
    std::int64_t totalMilliseconds() override { return ms; }
    void resetTotals() override
    {
        words = 0;
        ms = 0;
        ++resets;
    }
    std::int64_t words = 0;
    std::int64_t ms = 0;
    int resets = 0;
};

/// A margin held in memory; counts what is held and what is saved.
class FakeMarginStore final : public MarginStore {
public:
    std::int32_t margin() override { return held; }
    void holdMargin(std::int32_t m) override
    {
        held = m;
        ++holds;
    }
    void saveMargin() override
    {
        saved = held;
        ++saves;
    }
    std::int32_t held = 300;
    std::int32_t saved = 300;
    int holds = 0;
    int saves = 0;
};
