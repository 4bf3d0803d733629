#pragma once

#include "core/records/ScoreRec.h"

#include <cstdint>
#include <string>
#include <vector>

/// The geometry of the two results graphs (speed and comprehension), in the view's own
/// coordinates: x to the right from the left edge, y down from the top edge, so a value of 0
/// lies at the bottom. Each result has a red tick rising from the bottom edge at an equal step
/// across the width, and a yellow line joins the results' values above their ticks.
class ResultsGraphLayout final {
public:
    ResultsGraphLayout() = delete;

    static constexpr int kTickHeight = 6;

    struct Point {
        float x = 0;
        float y = 0;
        bool operator==(const Point&) const = default;
    };
    struct Picture {
        std::vector<int> ticks; // x of each result's tick, from the bottom edge up kTickHeight
        std::vector<Point> line; // the line's points in order; empty with no results
        int step = 0; // the distance between two ticks
    };

    /// The picture of values on a view of the size, fullScale being the value drawn at the
    /// top edge. No values: nothing but the background. A full scale of 0 or less (every speed
    /// 0) draws every value at the bottom, as does a value of 0 or less; no point is drawn
    /// outside the view.
    static Picture layout(int width, int height, const std::vector<std::int32_t>& values, std::int32_t fullScale);

    /// The values each graph draws: the speeds, and the comprehension percents (full scale 100).
    static std::vector<std::int32_t> speeds(const std::vector<ScoreRec>& scores);
    static std::vector<std::int32_t> percents(const std::vector<ScoreRec>& scores);
    static constexpr std::int32_t kFullPercent = 100;

    /// The speed graph's full scale: the highest speed listed, 0 with no results.
    static std::int32_t highestSpeed(const std::vector<ScoreRec>& scores);

    /// The texts of the speed scale, from the bottom edge up: 0, half the highest speed
    /// (whole), the highest speed.
    struct Scale {
        std::string min;
        std::string mid;
        std::string max;
    };
    static Scale speedScale(std::int32_t highestSpeed);
};
