// Where a window goes when it is shown, with and without a window system's frame (the frames
// here are those of a desktop whose title bar is 20 points high, with a 5-point bottom edge).
#include "platform/windows/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using platform::WindowPlacement;
using Rect = WindowPlacement::Rect;
using Anchor = WindowPlacement::Anchor;

constexpr WindowPlacement::Margins kTitled {1, 20, 1, 5};
constexpr WindowPlacement::Margins kNone {};
constexpr Rect kScreen {0, 0, 1280, 900};
// A desktop with a panel along the top and one along the left.
constexpr Rect kPanelled {60, 28, 1220, 872};

} // namespace

namespace platform {
// Failures name the rectangles.
void PrintTo(const WindowPlacement::Rect& r, std::ostream* os)
{
    *os << r.width << "x" << r.height << " at (" << r.x << ", " << r.y << ")";
}
} // namespace platform

namespace {

struct PlaceCase {
    std::string name;
    WindowPlacement::Request request;
    Anchor anchor;
    Rect placed;
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class PlaceTest : public ::testing::TestWithParam<PlaceCase> { };

TEST_P(PlaceTest, PlacesByItsAnchorAndKeepsTheFrameOnTheArea)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(WindowPlacement::anchorOf(c.request), c.anchor);
    const Rect placed = WindowPlacement::place(c.request);
    EXPECT_EQ(placed, c.placed);
    // Whatever the anchor, the whole frame is on the area when the window's minimum allows it.
    const Rect frame = WindowPlacement::frameOf(placed, c.request.frame);
    const Rect& area = c.request.area;
    if (c.request.minimum.width + c.request.frame.left + c.request.frame.right <= area.width) {
        EXPECT_GE(frame.x, area.x);
        EXPECT_LE(frame.x + frame.width, area.x + area.width);
    }
    if (c.request.minimum.height + c.request.frame.top + c.request.frame.bottom <= area.height) {
        EXPECT_GE(frame.y, area.y);
        EXPECT_LE(frame.y + frame.height, area.y + area.height);
    }
}

WindowPlacement::Request request(Rect window, WindowPlacement::Margins frame, Rect area)
{
    WindowPlacement::Request r;
    r.window = window;
    r.minimum = {200, 100};
    r.frame = frame;
    r.area = area;
    return r;
}

WindowPlacement::Request owned(WindowPlacement::Request r, Rect owner)
{
    r.owner = owner;
    return r;
}

WindowPlacement::Request remembered(WindowPlacement::Request r, int x, int y)
{
    r.remembered = WindowPlacement::Point {x, y};
    return r;
}

WindowPlacement::Request besideOwnerThen(WindowPlacement::Request r, int x, int y)
{
    r.rememberedOwner = WindowPlacement::Point {x, y};
    return r;
}

WindowPlacement::Request own(WindowPlacement::Request r)
{
    r.ownPlacement = true;
    return r;
}

WindowPlacement::Request minimum(WindowPlacement::Request r, int width, int height)
{
    r.minimum = {width, height};
    return r;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceTest,
    ::testing::Values(
        // First showings: centred, frame and all, on the owner's frame or on the screen.
        PlaceCase {"DialogCentredOnItsOwnersFrame",
            owned(request({0, 0, 440, 420}, kTitled, kScreen), {190, 90, 882, 625}), Anchor::Owner,
            {411, 200, 440, 420}},
        PlaceCase {"NoOwnerCentredOnTheScreen", request({0, 0, 440, 420}, kTitled, kScreen), Anchor::Screen,
            {420, 247, 440, 420}},
        PlaceCase {"NoFrameCentredOnThePanelledArea", request({5, 5, 400, 300}, kNone, kPanelled), Anchor::Screen,
            {470, 314, 400, 300}},
        PlaceCase {"OwnerAtTheEdgePullsTheDialogOnTheScreen",
            owned(request({0, 0, 440, 420}, kTitled, kScreen), {-300, -200, 500, 400}), Anchor::Owner,
            {1, 20, 440, 420}},
        PlaceCase {"AnEmptyOwnerCountsAsNone", owned(request({0, 0, 440, 420}, kTitled, kScreen), {0, 0, 0, 0}),
            Anchor::Screen, {420, 247, 440, 420}},
        // Shown again: where it was, also when an owner is on the screen now that was not then;
        // beside its owner when the same owner was shown then and has moved.
        PlaceCase {"ShownAgainWhereItWas",
            owned(remembered(request({411, 193, 440, 420}, kTitled, kScreen), 190, 110), {0, 0, 800, 600}),
            Anchor::Remembered, {190, 110, 440, 420}},
        PlaceCase {"ShownAgainBesideItsOwnerThatMoved",
            besideOwnerThen(
                owned(remembered(request({0, 0, 440, 420}, kTitled, kScreen), 411, 200), {90, 40, 882, 625}), 190, 90),
            Anchor::Remembered, {311, 150, 440, 420}},
        PlaceCase {"ShownAgainOnASmallerScreenStaysOnIt",
            remembered(request({0, 0, 440, 420}, kTitled, {0, 0, 1024, 600}), 900, 400), Anchor::Remembered,
            {583, 175, 440, 420}},
        // The program's own place wins over every other, and is only pulled on the screen.
        PlaceCase {"OwnPlaceKept", own(owned(remembered(request({30, 40, 640, 480}, kTitled, kScreen), 0, 0), kScreen)),
            Anchor::Own, {30, 40, 640, 480}},
        PlaceCase {"OwnPlaceUnderTheTopEdgeKeepsTheTitleBarOn", own(request({320, 2, 640, 898}, kTitled, kScreen)),
            Anchor::Own, {320, 20, 640, 875}},
        PlaceCase {"OwnPlacePastTheRightAndBottomEdges", own(request({1000, 700, 640, 480}, kTitled, kScreen)),
            Anchor::Own, {639, 415, 640, 480}},
        PlaceCase {"WiderThanTheScreenShrinksToIt", own(request({-50, 100, 1400, 500}, kTitled, kScreen)), Anchor::Own,
            {1, 100, 1278, 500}},
        PlaceCase {"NoFrameFillsTheAreaExactly", own(request({0, 0, 880, 700}, kNone, {0, 0, 800, 600})), Anchor::Own,
            {0, 0, 800, 600}},
        // A minimum larger than the screen: the title bar and the left edge stay on it.
        PlaceCase {"MinimumLargerThanTheScreen",
            minimum(own(request({100, 100, 1400, 1000}, kTitled, kScreen)), 1350, 950), Anchor::Own,
            {1, 20, 1350, 950}},
        // No screen at all: nothing to fit on, the window stays as it is.
        PlaceCase {"NoScreenLeavesItAlone", request({7, 8, 300, 200}, kTitled, {}), Anchor::Screen, {7, 8, 300, 200}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST(WindowPlacement, FrameAndWindowAreTheInverseOfEachOther)
{
    const Rect window {100, 50, 640, 480};
    EXPECT_EQ(WindowPlacement::frameOf(window, kTitled), (Rect {99, 30, 642, 505}));
    EXPECT_EQ(WindowPlacement::windowOf(WindowPlacement::frameOf(window, kTitled), kTitled), window);
    EXPECT_EQ(WindowPlacement::windowArea(kScreen, kTitled), (Rect {1, 20, 1278, 875}));
    EXPECT_EQ(WindowPlacement::windowArea(kScreen, kNone), kScreen);
}

TEST(WindowPlacement, AWindowThatFitsIsNotMovedByFitting)
{
    // Every place on the area where the frame fits is kept as it is, to the point.
    const Rect room = WindowPlacement::windowArea(kPanelled, kTitled);
    for (int x = room.x; x <= room.x + room.width - 300; x += 37)
        for (int y = room.y; y <= room.y + room.height - 200; y += 41) {
            const Rect window {x, y, 300, 200};
            ASSERT_EQ(WindowPlacement::fit(window, {300, 200}, kTitled, kPanelled), window);
        }
}

} // namespace
