// A text's words and letters counted as the paced runner counts them, and a speed in
// characters converted to the words per minute a run over that text comes to: a built-in
// story run through the paced runner and the display engine in every option of the standard
// set measures the speed the forced-speed test announces for it.

#include "training/speed/TextPace.h"

#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/packages/TestPackageUnpacker.h"
#include "platform/files/FileSystem.h"
#include "reading/engine/MainViewModel.h"
#include "reading/engine/TextMeasurer.h"
#include "support/FakeClock.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/runner/PacedRunView.h"
#include "training/runner/TimedScreenTest.h"
#include "training/speed/SpeedRows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(TextPaceTest, CountsWordsBetweenSeparatorsAndTheirLettersWithoutMarks)
{
    const struct {
        const char* name;
        std::string text;
        std::int64_t words;
        std::int64_t letters;
    } cases[] = {
        {"nothing", "", 0, 0},
        {"only separators", " \t\r \r", 0, 0},
        {"plain words", "word word ", 2, 8},
        {"marks are no letters", "Tea, and\tjam;\r\rhot!", 4, 12},
        {"a run of marks is a word without letters", " ... ok.", 2, 2},
        // A hyphen, a quote and a line feed are none of the marks the runner leaves out.
        {"other bytes are letters", "well-known \"yes\"\nno", 2, 18},
        {"Mac Roman accents are one byte each", "caf\x8E na\x9Fve", 2, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextPace pace = TextPace::of(c.text);
        EXPECT_EQ(pace.words(), c.words);
        EXPECT_EQ(pace.letters(), c.letters);
        EXPECT_EQ(pace.known(), c.words > 0 && c.letters > 0);
    }
}

TEST(TextPaceTest, ConvertsOverTheTextsOwnLettersOrSaysWhatItAssumes)
{
    const TextPace threeLetters = TextPace::of("Tea and jam, hot.");
    const TextPace tenInThree = TextPace::of("abcd efg hij");
    const TextPace none;
    const struct {
        const TextPace& pace;
        std::int64_t speed;
        std::int32_t unit;
        std::int64_t wpm;
    } cases[] = {
        {threeLetters, 1800, 2, 600},
        {threeLetters, 20, 1, 400},
        {threeLetters, 300, 0, 300}, // words per minute stay as they are
        {tenInThree, 1000, 2, 300},
        {tenInThree, 1001, 2, 300}, // 300.3
        {tenInThree, 1005, 2, 302}, // 301.5, to the nearest
        {none, 1800, 2, 360},
        {none, 20, 1, 240},
        {none, 1504, 2, 300}, // five letters a word, cut as before
        {none, 300, 0, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed) + " in unit " + std::to_string(c.unit));
        EXPECT_EQ(c.pace.wordsPerMinute(c.speed, c.unit), c.wpm);
    }
    EXPECT_EQ(threeLetters.assumption(), "");
    EXPECT_EQ(none.assumption(), " if words average 5 letters");
    EXPECT_EQ(TextPace::of(" ... ").assumption(), " if words average 5 letters") << "a text without letters";
}

TEST(TextPaceTest, ASpeedInWordsBecomesTheCharactersThatManyWordsOfTheTextHold)
{
    const TextPace threeLetters = TextPace::of("Tea and jam, hot.");
    const TextPace tenInThree = TextPace::of("abcd efg hij");
    const TextPace none;
    const struct {
        const TextPace& pace;
        std::int64_t wpm;
        std::int64_t cpm;
    } cases[] = {
        {threeLetters, 600, 1800}, {tenInThree, 300, 1000}, {tenInThree, 301, 1003}, // 1003.3, to the nearest
        {tenInThree, 302, 1007}, // 1006.7
        {none, 300, 1500}, // five letters a word while no text is known
        {threeLetters, 0, 0},
        {threeLetters, 1000000000000000LL, 3000000000000000LL}, // far beyond any speed, not wrapped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wpm) + " WPM");
        EXPECT_EQ(c.pace.charactersPerMinute(c.wpm), c.cpm);
        EXPECT_EQ(c.pace.wordsPerMinute(c.cpm, 2), c.wpm) << "and back to the words asked for";
    }
}

namespace {

// Every byte as wide as the next, in a view of the option's window size.
class EvenMeasurer final : public TextMeasurer {
public:
    explicit EvenMeasurer(ViewBounds bounds)
        : mBounds(bounds)
    {
    }
    float lineHeight(const FontRec&) const override { return 24.0f; }
    float stringWidth(const FontRec&, std::string_view bytes, TextEncoding) const override
    {
        return 11.0f * static_cast<float>(bytes.size());
    }
    TextSize characterSize(const FontRec&, unsigned char) const override { return {11.0f, 24.0f}; }
    ViewBounds viewBounds() const override { return mBounds; }

private:
    ViewBounds mBounds;
};

// The display engine as the test screen's view, adding up what its chunks hold.
class EngineRunView final : public PacedRunView {
public:
    explicit EngineRunView(MainViewModel& model)
        : mModel(model)
    {
    }
    std::int32_t displayTextBurst(
        BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage) override
    {
        const std::int32_t placed = mModel.displayTextBurst(counts, delay, letters, resetLine, newPage);
        if (placed > 0) {
            words += placed;
            this->letters += letters;
        }
        return placed;
    }
    void displayChar(char c) override { mModel.displayChar(c); }
    std::int32_t getPercent() const override { return mModel.getPercent(); }
    void reset() override { mModel.reset(); }

    std::int64_t words = 0;
    std::int64_t letters = 0;

private:
    MainViewModel& mModel;
};

} // namespace

TEST(TextPaceTest, ABuiltInStoryRunAtTheAnnouncedSpeedMeasuresTheWordsPerMinuteAnnounced)
{
    namespace stdfs = std::filesystem;
    lumtest::TempDataFolder data;
    data.root().mkdir("Lumivarro/Tests");
    ASSERT_EQ(platform::fs::copyFileData(LUM_PACKAGE_DIR "/testset1.pkt", data.resources() + "# 1 - General.pkt"), 0);
    TestPackageUnpacker unpack(nullptr);
    ASSERT_TRUE(unpack.startUnpacking("# 1 - General.pkt", "# 1 - General"));
    unpack.runToEnd();
    ASSERT_FALSE(unpack.hadError());
    stdfs::copy(stdfs::path(LUM_TRAINING_CONTENT_DIR) / "CustomOptions3",
        stdfs::path(data.dataFolder()) / "CustomOptions3", stdfs::copy_options::recursive);

    // Read as the forced-speed test reads it for its run.
    const std::optional<platform::MacRomanText> story = TestFiles::getStoryFileFromURL(
        TestFiles::filePath("# 1 - General", "Level 01 - A Red Fox in the Snow", TestFiles::kStoryExtension), false,
        false);
    ASSERT_TRUE(story);
    const TextPace pace = TextPace::of(story->bytes());
    ASSERT_TRUE(pace.known());

    // 1.5 times a base reading speed of 392 in characters per minute.
    SpeedRows rows;
    rows.setBases(392, 0);
    rows.values().row = SpeedRows::kTimesBrs;
    rows.values().brsFactor = 1.5;
    rows.values().forceToChar = true;
    rows.setPace(pace);
    const SpeedRows::Speed speed = rows.selectedSpeed();
    ASSERT_EQ(speed.unit, 2);
    // The story's words are far from five letters: five a word would pace another speed.
    ASSERT_GT(std::abs(speed.speed - 2940), 2940 / 10);
    const std::int64_t announced = pace.wordsPerMinute(speed.speed, speed.unit);
    EXPECT_EQ(announced, 588) << "1.5 times the base speed, in the story's words";
    EXPECT_EQ(rows.display().resultText, std::to_string(speed.speed) + " CPM (Approximately 588 WPM)");

    const CustomOptionsFilesList options(CustomOptionsFiles::instance(), "# Standard Options");
    ASSERT_GT(options.count(), 0);
    for (const std::string& name : options.names()) {
        SCOPED_TRACE(name);
        OptionFileRec option;
        ASSERT_TRUE(CustomOptionsFiles::instance().getOptions(option, "# Standard Options", name));
        OptRec rec = option.options;
        rec.speed = static_cast<std::int32_t>(speed.speed);
        rec.unit = static_cast<std::uint16_t>(speed.unit);
        EvenMeasurer measurer(
            {0, 0, static_cast<float>(rec.windowWidth - 40), static_cast<float>(rec.windowHeight - 120)});
        MainViewModel model(measurer, nullptr);
        model.setOptions(rec);
        model.initData(story->bytes(), TextEncoding::MacRoman);
        EngineRunView view(model);
        platform::FakeClock clock;
        TimedScreenTest runner(view, clock);
        runner.initialize();
        runner.setTestOptions(rec);
        runner.run();
        for (int step = 0; step < 1000000 && runner.running(); ++step) {
            clock.setMicroseconds(*runner.nextWakeMicros());
            runner.tick();
        }
        ASSERT_TRUE(runner.measured());
        EXPECT_EQ(view.words, pace.words()) << "the engine shows every word once";
        EXPECT_EQ(view.letters, pace.letters()) << "and paces them by the letters counted";
        // Each chunk's time is cut to a whole millisecond, so a run of many short chunks goes a
        // little faster than its rate; the announced figure is within that and its rounding.
        const double runMillis = static_cast<double>(pace.letters()) * 60000.0 / static_cast<double>(speed.speed);
        const double slack = 1.0 + static_cast<double>(announced) * runner.chunksCompleted() / runMillis;
        EXPECT_NEAR(runner.getWPM(), 588, slack);
    }
}
