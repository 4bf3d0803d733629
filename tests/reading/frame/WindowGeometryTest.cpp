// The reading window's frame as the options keep it, measured from the top of the screen's
// visible area both ways, and its fitting to the screen.
#include "reading/frame/WindowGeometry.h"

#include <gtest/gtest.h>

namespace {

// A screen whose visible area starts below a 24-point menu bar and beside a 60-point dock.
constexpr FrameRect kVisible {60, 24, 1220, 776};

// Sets the four window fields alone; the rest of the record keeps what OptRec's own initialisers
// give it.
OptRec geometry(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h)
{
    OptRec rec;
    rec.windowX = x;
    rec.windowY = y;
    rec.windowWidth = w;
    rec.windowHeight = h;
    return rec;
}

TEST(WindowGeometry, TheStoredFrameComesBackAsItWas)
{
    // With the visible area starting at y 24, the three frames are stored with windowY 0, 176 and
    // 676. The x is kept as a screen coordinate, without taking off the 60 points of the dock, and
    // may be negative: -40 must survive the round trip.
    for (const FrameRect frame :
        {FrameRect {100, 24, 640, 480}, FrameRect {300, 200, 900, 500}, FrameRect {-40, 700, 700, 300}}) {
        OptRec rec;
        WindowGeometry::storeFrame(rec, frame, kVisible);
        EXPECT_EQ(rec.windowX, frame.x);
        EXPECT_EQ(rec.windowY, frame.y - kVisible.y); // from the top of the visible area
        EXPECT_EQ(rec.windowWidth, frame.width);
        EXPECT_EQ(rec.windowHeight, frame.height);
        EXPECT_EQ(WindowGeometry::frameOf(rec, kVisible), frame);
    }
}

TEST(WindowGeometry, WindowXMinusOneAsksForACentredFrame)
{
    // Half of the room left over goes before the frame: (1220 - 640) / 2 = 290 across and (776 -
    // 480) / 2 = 148 down.
    EXPECT_EQ(
        WindowGeometry::frameOf(geometry(-1, -1, 640, 480), kVisible), (FrameRect {60 + 290, 24 + 148, 640, 480}));
}

TEST(WindowGeometry, APresetIsClampedToTheScreenAndCentred)
{
    // Only the width is too large, so 1600 becomes 1220 while 500 stays, and (776 - 500) / 2 =
    // 138. The fitted frame is also written back into the record, with -1 replaced by a real
    // place.
    OptRec rec = geometry(-1, -1, 1600, 500);
    const FrameRect frame = WindowGeometry::fitToScreen(rec, kVisible);
    EXPECT_EQ(frame, (FrameRect {60, 24 + 138, 1220, 500}));
    EXPECT_EQ(rec.windowX, 60);
    EXPECT_EQ(rec.windowY, 138);
    EXPECT_EQ(rec.windowWidth, 1220);
    EXPECT_EQ(rec.windowHeight, 500);
    // Stored and read back, it is the same frame.
    EXPECT_EQ(WindowGeometry::frameOf(rec, kVisible), frame);
}

TEST(WindowGeometry, AFrameAtTheTopKeepsItsPlaceAndOneLowerIsCentred)
{
    // windowY 0 means the top of the visible area. Such a frame keeps its x of 200, and only its
    // height is cut, from 900 to 776.
    OptRec top = geometry(200, 0, 700, 900);
    EXPECT_EQ(WindowGeometry::fitToScreen(top, kVisible), (FrameRect {200, 24, 700, 776}));
    EXPECT_EQ(top.windowX, 200);
    EXPECT_EQ(top.windowY, 0);

    // Any x given here is dropped because windowY is 50: (1220 - 700) / 2 = 260 and (776 - 400) /
    // 2 = 188.
    OptRec lower = geometry(200, 50, 700, 400);
    EXPECT_EQ(WindowGeometry::fitToScreen(lower, kVisible), (FrameRect {60 + 260, 24 + 188, 700, 400}));
}

TEST(WindowGeometry, FittingATextColumnWidensTheFrameUpToTheScreen)
{
    // The frame needs 88 points beside the column, so 700 asks for 788, centred at (1220 - 788) /
    // 2 = 216; y and height stay. A column of 2000 does not fit, and the one really reached, 1132,
    // comes back through the last argument.
    const FrameRect frame {100, 80, 640, 480};
    std::int32_t column = 0;
    EXPECT_EQ(WindowGeometry::fitTextWidth(frame, kVisible, 700, column), (FrameRect {60 + 216, 80, 788, 480}));
    EXPECT_EQ(column, 700);
    EXPECT_EQ(WindowGeometry::fitTextWidth(frame, kVisible, 2000, column), (FrameRect {60, 80, 1220, 480}));
    EXPECT_EQ(column, 1220 - 88);
}

TEST(WindowGeometry, StretchingTakesTheScreensWidthOrHeightByTheCodes)
{
    const FrameRect frame {100, 80, 700, 500};
    struct Case {
        int widthCode;
        int heightCode;
        FrameRect expected;
    };
    // Width code 4 and height code 8 take the screen's size, 16 keeps the frame's own, and 0 with
    // 0 gives 640 x 480. In each case the frame moves to the top of the visible area, and a width
    // below the screen's is centred.
    const Case cases[] = {
        {4, 8, {60, 24, 1220, 776}},
        {4, 16, {60, 24, 1220, 500}},
        {16, 8, {60 + 260, 24, 700, 776}},
        {0, 0, {60 + 290, 24, 640, 480}},
    };
    for (const Case& c : cases) {
        const auto stretched = WindowGeometry::stretch(frame, kVisible, c.widthCode, c.heightCode);
        ASSERT_TRUE(stretched.has_value()) << c.widthCode << " " << c.heightCode;
        EXPECT_EQ(*stretched, c.expected) << c.widthCode << " " << c.heightCode;
    }
    // With 16 for both there is nothing to stretch, which is told by an empty result and not by
    // the unchanged frame.
    EXPECT_FALSE(WindowGeometry::stretch(frame, kVisible, 16, 16).has_value());
}

} // namespace
