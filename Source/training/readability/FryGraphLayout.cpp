#include "training/readability/FryGraphLayout.h"

#include "training/readability/FryPoint.h"

#include <cmath>

namespace {

// Where the typical text of each grade lies: syllables and sentences per 100 words. The zones'
// boundaries cross the curve through these points half-way between neighbouring grades.
struct GradeCentre {
    double syllables;
    double sentences;
};
constexpr GradeCentre kGradeCentres[] = {
    {110, 20.0},
    {115, 14.0},
    {120, 11.0},
    {125, 9.0},
    {130, 7.7},
    {135, 6.9},
    {141, 6.3},
    {146, 5.7},
    {151, 5.2},
    {155, 4.8},
    {159, 4.4},
    {163, 4.0},
    {167, 3.7},
    {171, 3.45},
    {175, 3.15},
    {178, 2.7},
    {181, 2.2},
};
constexpr int kGrades = static_cast<int>(std::size(kGradeCentres));
// How far each boundary reaches either side of the curve, in picture units.
constexpr double kZoneHalfWidth = 55;

using Point = FryGraphLayout::Point;

Point centreOf(int index)
{
    const GradeCentre& c = kGradeCentres[index];
    return {readability::fryGraphX(c.syllables), static_cast<double>(readability::fryGraphY(c.sentences))};
}

Point lerp(Point a, Point b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A boundary through the point, across the curve's direction there.
std::array<Point, 2> boundary(Point at, Point direction)
{
    const double length = std::hypot(direction.x, direction.y);
    const Point across {-direction.y / length * kZoneHalfWidth, direction.x / length * kZoneHalfWidth};
    return {Point {at.x + across.x, at.y + across.y}, Point {at.x - across.x, at.y - across.y}};
}

std::vector<FryGraphLayout::Zone> makeZones()
{
    // Boundary i lies between grade i and grade i + 1; the first and the last close the ends.
    std::vector<std::array<Point, 2>> boundaries;
    for (int i = 0; i <= kGrades; ++i) {
        const Point a = centreOf(i == 0 ? 0 : i - 1);
        const Point b = centreOf(i == kGrades ? kGrades - 1 : i);
        const Point from = i == 0 ? lerp(centreOf(0), centreOf(1), -0.5)
            : i == kGrades        ? lerp(centreOf(kGrades - 2), centreOf(kGrades - 1), 1.5)
                                  : lerp(a, b, 0.5);
        const Point direction = i == 0 ? Point {centreOf(1).x - a.x, centreOf(1).y - a.y}
            : i == kGrades             ? Point {b.x - centreOf(kGrades - 2).x, b.y - centreOf(kGrades - 2).y}
                                       : Point {b.x - a.x, b.y - a.y};
        boundaries.push_back(boundary(from, direction));
    }
    std::vector<FryGraphLayout::Zone> zones;
    for (int i = 0; i < kGrades; ++i) {
        const auto& low = boundaries[static_cast<std::size_t>(i)];
        const auto& high = boundaries[static_cast<std::size_t>(i) + 1];
        zones.push_back({i + 1, {low[0], high[0], high[1], low[1]}, centreOf(i)});
    }
    return zones;
}

// Which side of the edge a to b the point lies on.
double side(Point a, Point b, Point p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool insideQuad(const std::array<Point, 4>& q, Point p)
{
    bool anyNegative = false, anyPositive = false;
    for (std::size_t i = 0; i < q.size(); ++i) {
        const double s = side(q[i], q[(i + 1) % q.size()], p);
        anyNegative = anyNegative || s < 0;
        anyPositive = anyPositive || s > 0;
    }
    return !(anyNegative && anyPositive);
}

} // namespace

std::vector<FryGraphLayout::Tick> FryGraphLayout::syllableTicks()
{
    std::vector<Tick> ticks;
    // Labelled every 8 syllables up to 172; 180 would run into the last label, 182.
    for (int syllables = 108; syllables <= 180; syllables += 4)
        ticks.push_back({static_cast<double>(syllables), readability::fryGraphX(syllables),
            (syllables - 108) % 8 == 0 && syllables < 180});
    ticks.push_back({182, readability::fryGraphX(182), true});
    return ticks;
}

std::vector<FryGraphLayout::Tick> FryGraphLayout::sentenceTicks()
{
    // The printed scale's values, spaced so that their labels stay apart.
    static constexpr struct {
        double value;
        bool labelled;
    } values[] = {
        {2.0, true},
        {2.5, false},
        {3.0, true},
        {3.3, false},
        {3.5, true},
        {3.7, false},
        {4.0, true},
        {4.3, false},
        {4.5, true},
        {5.0, true},
        {5.6, true},
        {6.3, true},
        {7.1, true},
        {8.3, true},
        {10.0, true},
        {12.5, true},
        {16.7, true},
        {25.0, true},
    };
    std::vector<Tick> ticks;
    for (const auto& v : values)
        ticks.push_back({v.value, static_cast<double>(readability::fryGraphY(v.value)), v.labelled});
    return ticks;
}

const std::vector<FryGraphLayout::Zone>& FryGraphLayout::gradeZones()
{
    static const std::vector<Zone> zones = makeZones();
    return zones;
}

int FryGraphLayout::gradeAt(Point point)
{
    for (const Zone& zone : gradeZones())
        if (insideQuad(zone.corners, point))
            return zone.grade;
    return 0;
}
