#include "reading/ChunkTestSupport.h"

#include "reading/engine/DisplayPicture.h"

#include <gtest/gtest.h>

namespace {

// The rig's view: 400 x 300, a 300-point column from x = 50, 10 points a character, 20 a line.

TEST(DisplayPicture, APlainChunkIsDrawnWithoutItsTrailingBlankFromTheLayoutsPosition)
{
    ChunkRig rig;
    rig.setMode(1, 2, 2);
    rig.load("one two three four five six seven eight nine ten eleven twelve");
    ASSERT_GT(rig.next(true).words, 0);
    const DisplayPicture picture = DisplayPicture::of(rig.mModel);
    ASSERT_EQ(picture.texts.size(), 2u);
    EXPECT_EQ(picture.texts[0].bytes, "one two three four five six");
    EXPECT_FLOAT_EQ(picture.texts[0].x, 50.0f);
    EXPECT_FLOAT_EQ(picture.texts[0].y, 0.0f);
    EXPECT_FLOAT_EQ(picture.texts[1].y, 20.0f);
    EXPECT_FALSE(picture.texts[0].highlight);
    EXPECT_FALSE(picture.imageMode);
}

TEST(DisplayPicture, TheHighlightLiesBehindTheWordsOverThePageText)
{
    ChunkRig rig;
    rig.setMode(3, 7, 2);
    rig.load("aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp qq rr ss tt uu");
    rig.next(true);
    ASSERT_GT(rig.next(false).words, 0); // " cc dd" after the first chunk
    const DisplayPicture picture = DisplayPicture::of(rig.mModel);
    ASSERT_GE(picture.texts.size(), 2u);
    // The page first, from the top in the text colour; then the chunk.
    const PictureText& page = picture.texts.front();
    EXPECT_FALSE(page.highlight);
    EXPECT_FLOAT_EQ(page.x, 50.0f);
    EXPECT_FLOAT_EQ(page.y, 0.0f);
    EXPECT_EQ(page.bytes.rfind("aa bb cc dd", 0), 0u);
    const PictureText& lit = picture.texts.back();
    EXPECT_TRUE(lit.highlight);
    EXPECT_EQ(lit.bytes, "cc dd");
    EXPECT_FLOAT_EQ(lit.x, rig.mModel.m_sX + 10.0f); // past the blank before "cc"
    EXPECT_FLOAT_EQ(lit.x, 50.0f + 60.0f);
    EXPECT_FLOAT_EQ(lit.width, 50.0f);
    EXPECT_FLOAT_EQ(lit.height, 20.0f);
}

TEST(DisplayPicture, ACharacterIsAllThereIsToDrawInTheMiddleOfTheViewInEveryMode)
{
    struct Row {
        std::int32_t mode;
        std::int32_t modeOpt;
    };
    // The count-down's digit: centred in the view and the usable height of 287 in every mode,
    // in the plain colours even under a highlight option; the page then starts at the column's
    // top-left corner as it would without the digit.
    for (const Row& r : {Row {0, 0}, Row {1, 0}, Row {2, 1}, Row {3, 6}, Row {3, 9}, Row {4, 6}, Row {4, 7}}) {
        SCOPED_TRACE(testing::Message() << "mode " << r.mode << ", option " << r.modeOpt);
        ChunkRig rig;
        rig.setMode(r.mode, r.modeOpt, 1);
        rig.load("some words");
        rig.mModel.displayChar('3');
        const DisplayPicture picture = DisplayPicture::of(rig.mModel);
        ASSERT_EQ(picture.texts.size(), 1u);
        EXPECT_EQ(picture.texts[0].bytes, "3");
        EXPECT_FLOAT_EQ(picture.texts[0].x, 195.0f);
        EXPECT_FLOAT_EQ(picture.texts[0].y, 133.5f);
        EXPECT_FLOAT_EQ(picture.texts[0].width, 10.0f);
        EXPECT_FLOAT_EQ(picture.texts[0].height, 20.0f);
        EXPECT_FALSE(picture.texts[0].highlight);
        rig.mModel.displayChar(' ');
        EXPECT_TRUE(DisplayPicture::of(rig.mModel).texts.empty());
        ASSERT_GT(rig.next(false).words, 0);
        if (r.mode != 0) {
            const DisplayPicture page = DisplayPicture::of(rig.mModel);
            ASSERT_FALSE(page.texts.empty());
            EXPECT_EQ(page.texts.back().bytes.rfind("some", 0), 0u);
            EXPECT_FLOAT_EQ(page.texts.back().x, 50.0f);
            EXPECT_FLOAT_EQ(page.texts.back().y, 0.0f);
        }
    }
}

TEST(DisplayPicture, TheCountDownsDigitIsNeverSmallerThanTheDefaultsCenterTextShowsIt)
{
    struct Row {
        std::int32_t fontSize;
        float scale;
    };
    // The rig measures every font alike (10 x 20); the digit's box grows by the scale it is
    // drawn at, and stays centred.
    for (const Row& r : {Row {12, 4.0f}, Row {18, 48.0f / 18.0f}, Row {48, 1.0f}, Row {72, 1.0f}}) {
        SCOPED_TRACE(r.fontSize);
        ChunkRig rig;
        rig.setMode(4, 7, 1);
        rig.mOptions.mOptions.font.size = r.fontSize;
        rig.mModel.optionsUpdate();
        rig.load("some words");
        rig.mModel.displayChar('2');
        const DisplayPicture picture = DisplayPicture::of(rig.mModel);
        ASSERT_EQ(picture.texts.size(), 1u);
        const PictureText& digit = picture.texts[0];
        EXPECT_FLOAT_EQ(digit.scale, r.scale);
        EXPECT_FLOAT_EQ(digit.width, 10.0f * r.scale);
        EXPECT_FLOAT_EQ(digit.height, 20.0f * r.scale);
        EXPECT_FLOAT_EQ(digit.x + digit.width / 2, 200.0f);
        EXPECT_FLOAT_EQ(digit.y + digit.height / 2, 143.5f);
        // The page after it is in the display font again.
        rig.mModel.displayChar(' ');
        ASSERT_GT(rig.next(false).words, 0);
        for (const PictureText& t : DisplayPicture::of(rig.mModel).texts)
            EXPECT_FLOAT_EQ(t.scale, 1.0f) << t.bytes;
    }
}

TEST(DisplayPicture, NothingBeforeAChunkAndNoTextInImageMode)
{
    ChunkRig rig;
    rig.setMode(0, 0, 2);
    rig.load("one two");
    EXPECT_TRUE(DisplayPicture::of(rig.mModel).texts.empty());
    rig.next(true);
    EXPECT_EQ(DisplayPicture::of(rig.mModel).texts.size(), 1u);
    rig.mModel.setGraphicsList(nullptr);
    const DisplayPicture images = DisplayPicture::of(rig.mModel);
    EXPECT_TRUE(images.imageMode);
    EXPECT_TRUE(images.texts.empty());
}

} // namespace
