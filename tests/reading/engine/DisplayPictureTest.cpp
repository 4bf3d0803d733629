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

TEST(DisplayPicture, ACharacterIsAllThereIsToDraw)
{
    struct Row {
        std::int32_t mode;
        std::int32_t modeOpt;
        float x;
        float y;
        bool highlight;
    };
    // Centred in the view (and the usable height of 287) in Center Text; at the column's
    // top-left corner otherwise, highlighted under a highlight option.
    for (const Row& r :
        {Row {0, 0, 195.0f, 133.5f, false}, Row {1, 0, 50.0f, 0.0f, false}, Row {3, 9, 50.0f, 0.0f, true}}) {
        ChunkRig rig;
        rig.setMode(r.mode, r.modeOpt, 1);
        rig.load("some words");
        rig.next(true);
        rig.mModel.displayChar('3');
        const DisplayPicture picture = DisplayPicture::of(rig.mModel);
        ASSERT_EQ(picture.texts.size(), 1u);
        EXPECT_EQ(picture.texts[0].bytes, "3");
        EXPECT_FLOAT_EQ(picture.texts[0].x, r.x);
        EXPECT_FLOAT_EQ(picture.texts[0].y, r.y);
        EXPECT_EQ(picture.texts[0].highlight, r.highlight);
        rig.mModel.displayChar(' ');
        EXPECT_TRUE(DisplayPicture::of(rig.mModel).texts.empty());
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
