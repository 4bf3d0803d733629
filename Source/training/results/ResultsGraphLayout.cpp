#include "training/results/ResultsGraphLayout.h"

#include <algorithm>

ResultsGraphLayout::Picture ResultsGraphLayout::layout(
    int width, int height, const std::vector<std::int32_t>& values, std::int32_t fullScale)
{
    Picture picture;
    const auto n = static_cast<int>(values.size());
    if (n < 1)
        return picture;
    // The step is worked out in single precision and cut to whole units, as the ticks are.
    picture.step = static_cast<int>(static_cast<float>(width) / static_cast<float>(n + 1));
    for (int i = 1; i <= n; ++i)
        picture.ticks.push_back(i * picture.step);

    const auto h = static_cast<float>(height);
    // The line runs one unit above a value's height; a point is kept one unit inside the view
    // at either edge, so a value of 0 (and every value of a scale of 0) shows at the bottom.
    auto yOf = [&](std::int32_t value) {
        float rise = 0;
        if (fullScale > 0)
            rise = static_cast<float>(value) * h / static_cast<float>(fullScale);
        const float y = h - (rise - 1);
        return std::clamp(y, std::min(1.0f, h), std::max(h - 1, 0.0f));
    };
    const auto step = static_cast<float>(picture.step);
    // A single result would be a point: it starts 2 to the left, a short level dash.
    picture.line.push_back({step - (n < 2 ? 2.0f : 0.0f), yOf(values[0])});
    for (int i = 0; i < n; ++i)
        picture.line.push_back({static_cast<float>(i + 1) * step, yOf(values[static_cast<std::size_t>(i)])});
    return picture;
}

std::vector<std::int32_t> ResultsGraphLayout::speeds(const std::vector<ScoreRec>& scores)
{
    std::vector<std::int32_t> out;
    for (const ScoreRec& rec : scores)
        out.push_back(rec.speedValue);
    return out;
}

std::vector<std::int32_t> ResultsGraphLayout::percents(const std::vector<ScoreRec>& scores)
{
    std::vector<std::int32_t> out;
    for (const ScoreRec& rec : scores)
        out.push_back(rec.percentComp);
    return out;
}

std::int32_t ResultsGraphLayout::highestSpeed(const std::vector<ScoreRec>& scores)
{
    if (scores.empty())
        return 0;
    return std::max_element(scores.begin(), scores.end(), [](const ScoreRec& a, const ScoreRec& b) {
        return a.speedValue < b.speedValue;
    })->speedValue;
}

ResultsGraphLayout::Scale ResultsGraphLayout::speedScale(std::int32_t highestSpeed)
{
    return {"0", std::to_string(highestSpeed / 2), std::to_string(highestSpeed)};
}
