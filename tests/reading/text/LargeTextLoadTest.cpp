// A large text read piece by piece comes out as the whole-file reading, cleaning and counting
// give it, whatever the pieces' size; and what a file that cannot be read in full gives.
#include "reading/text/LargeTextLoad.h"

#include "core/files/LumFile.h"
#include "core/files/StoryScramble.h"
#include "platform/files/FileErrors.h"
#include "platform/text/MacRoman.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Whole {
    std::string text;
    std::int32_t words = 0;
    TextEncoding encoding = TextEncoding::MacRoman;
};

Whole wholeFileLoad(const std::string& bytes)
{
    Whole whole;
    whole.text = bytes;
    whole.encoding = platform::isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::MacRoman;
    LumFile::cleanData(whole.text, true);
    whole.words = LumFile::getWordCount(whole.text);
    return whole;
}

// Texts a user's files hold, and the bytes cleaning has rules for: line ends of three kinds
// with blanks before them, tabs, at-sign marks, accented letters in UTF-8 or Mac Roman, runs
// longer than a line may hold, control bytes, and blanks and line ends at both ends.
std::string randomText(std::mt19937& rng, std::size_t length, bool utf8)
{
    static const std::vector<std::string> pieces = {"word", "Two", "a", "I", "42", " ", " ", " ", "  ", "\r\n", "\r",
        "\n", " \r\n", "\t", "@mark", "\"@quote\"", "e-mail@host", ".", ",", "--", "\x01", "\x7F", "\xFF"};
    std::string text;
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() + 2);
    while (text.size() < length) {
        const std::size_t i = pick(rng);
        if (i == pieces.size())
            text += utf8 ? "caf\xC3\xA9" : "caf\x8E";
        else if (i == pieces.size() + 1)
            text += std::string(300 + rng() % 300, 'x'); // a run cleaning breaks
        else if (i == pieces.size() + 2)
            text += utf8 ? std::string(140, '\xC3') + std::string(1, '\xA9') : std::string(270, '\x8E');
        else
            text += pieces[i];
    }
    return text;
}

} // namespace

TEST(LargeTextLoad, PiecesOfAnySizeGiveTheTextTheWholeFileGives)
{
    lumtest::TempDir dir;
    std::mt19937 rng(20261224);
    const std::size_t pieceSizes[] = {1, 2, 3, 7, 64, 1000, 1 << 20};
    for (int round = 0; round < 60; ++round) {
        std::string bytes = randomText(rng, 200 + rng() % 6000, round % 2 == 0);
        if (round % 5 == 0)
            bytes = "\r\n \t  " + bytes + " \r\n\t "; // ends cleaning takes off
        const Whole whole = wholeFileLoad(bytes);
        const std::string path = dir.write("text" + std::to_string(round) + ".txt", bytes);
        for (const std::size_t piece : pieceSizes) {
            LargeTextLoad load(piece);
            ASSERT_EQ(load.open(path), platform::kNoErr);
            LargeTextLoad::Step step = LargeTextLoad::Step::Going;
            int steps = 0;
            double last = 0;
            while (step == LargeTextLoad::Step::Going) {
                step = load.step();
                EXPECT_GE(load.fraction(), last);
                last = load.fraction();
                ++steps;
            }
            ASSERT_EQ(step, LargeTextLoad::Step::Done) << round << " " << piece;
            EXPECT_DOUBLE_EQ(load.fraction(), 1.0);
            EXPECT_EQ(load.encoding(), whole.encoding) << round << " " << piece;
            EXPECT_EQ(load.wordCount(), whole.words) << round << " " << piece;
            EXPECT_EQ(load.takeText(), whole.text) << round << " " << piece;
            EXPECT_GE(steps, static_cast<int>(bytes.size() / piece) - 20) << round << " " << piece;
        }
    }
}

TEST(LargeTextLoad, ATextWithNoPlaceToCutStillLoadsWhole)
{
    lumtest::TempDir dir;
    const std::string bytes = std::string(5000, 'y') + "\r\n" + std::string(3000, '\t');
    const std::string path = dir.write("one-run.txt", bytes);
    LargeTextLoad load(100);
    ASSERT_EQ(load.open(path), platform::kNoErr);
    LargeTextLoad::Step step = LargeTextLoad::Step::Going;
    while (step == LargeTextLoad::Step::Going)
        step = load.step();
    ASSERT_EQ(step, LargeTextLoad::Step::Done);
    EXPECT_EQ(load.takeText(), wholeFileLoad(bytes).text);
}

TEST(LargeTextLoad, WhatCannotBeReadPieceByPieceIsSaid)
{
    lumtest::TempDir dir;
    LargeTextLoad load(16);
    EXPECT_EQ(load.open(dir.file("missing.txt")), platform::kFnfErr);
    EXPECT_EQ(load.open(dir.mkdir("folder.txt")), platform::kIoErr);

    // A story's scrambled text is left to the story reader.
    const std::string story = dir.write("story.txt", std::string(kStoryMarker) + "scrambled bytes follow here");
    ASSERT_EQ(load.open(story), platform::kNoErr);
    EXPECT_EQ(load.step(), LargeTextLoad::Step::Failed);
    EXPECT_TRUE(load.isStory());

    // A file that shrinks while it is read is not taken as whole.
    const std::string shrinking = dir.write("shrinking.txt", std::string(1000, 'z'));
    ASSERT_EQ(load.open(shrinking), platform::kNoErr);
    EXPECT_EQ(load.step(), LargeTextLoad::Step::Going);
    dir.write("shrinking.txt", "short");
    LargeTextLoad::Step step = LargeTextLoad::Step::Going;
    while (step == LargeTextLoad::Step::Going)
        step = load.step();
    EXPECT_EQ(step, LargeTextLoad::Step::Failed);
    EXPECT_FALSE(load.isStory());
    EXPECT_TRUE(load.takeText().empty());
}
