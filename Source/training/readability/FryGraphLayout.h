#pragma once

#include <array>
#include <vector>

/// What the Fry graph's picture shows, in its own units (x to the right, y down from the top
/// edge), on the scale of the text's point (readability::fryGraphX and fryGraphY): the plot
/// area, the ticks of both axes and the grade zones along the graph's curve.
class FryGraphLayout final {
public:
    FryGraphLayout() = delete;

    static constexpr double kPictureWidth = 440;
    static constexpr double kPictureHeight = 350;
    static constexpr double kPlotLeft = 48; // 108 syllables per 100 words
    static constexpr double kPlotRight = 381; // 182 syllables
    static constexpr double kPlotTop = 40; // 25 sentences per 100 words and beyond
    static constexpr double kPlotBottom = 301; // 2 sentences

    struct Point {
        double x = 0;
        double y = 0;
    };
    struct Tick {
        double value; // syllables or sentences per 100 words
        double position; // the picture's x or y
        bool labelled;
    };
    /// One grade's zone: a band across the curve between the boundaries to the grades beside it.
    struct Zone {
        int grade; // 1 to 17 (17: college graduate)
        std::array<Point, 4> corners; // in order around the zone
        Point centre; // on the curve, where the grade's number goes
    };

    static std::vector<Tick> syllableTicks();
    static std::vector<Tick> sentenceTicks();
    static const std::vector<Zone>& gradeZones();
    /// The grade of the zone holding the picture's point; 0 off the zones (a text whose
    /// averages do not go together, or off the graph).
    static int gradeAt(Point point);
};
