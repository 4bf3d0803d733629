/*
 * Runs whole texts through the statistics and checks what comes out: words, sentence ends,
 * syllables, the unfamiliar words of the Spache and Dale-Chall lists, the scores built on them,
 * and the two reports. Most tests hand in small word lists, so that a verdict depends on words
 * seen here; one loads the lists from the resource folder. The test seams record alerts, which
 * shows that lacking word lists are reported while an empty text is not.
 */
#include "training/readability/TextStats.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "support/TempDir.h"
#include "training/readability/Syllables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

WordLists testLists()
{
    // ATE is in the Dale-Chall list alone, so a test can tell which of the lists a verdict came
    // from. The entries are in upper case because the words of a text are upper-cased before they
    // are looked up.
    WordList spache({"A", "AND", "AT", "CAT", "DOG", "IS", "IT", "ON", "RAN", "SAT", "THE", "WE"});
    WordList daleChall({"A", "AND", "AT", "ATE", "CAT", "COST", "DOG", "DOLLARS", "IS", "IT", "LEFT", "MET", "ON",
        "RAN", "SAT", "THE", "WAIT", "WE", "WHAT"});
    return {std::move(spache), std::move(daleChall)};
}

// The statistics of a text, with the test lists.
struct Analysed {
    explicit Analysed(std::string t)
        : text(std::move(t))
        , stats(text.data(), static_cast<std::int32_t>(text.size()), testLists())
    {
    }
    // Has to stay declared before stats: members are initialized in the order of their
    // declaration, and stats is built from this string's bytes.
    std::string text;
    TextStats stats;
};

std::vector<std::string> unfamiliarDaleChallWords(const TextStats& stats)
{
    // Flattens each entry to WORD=count, so that one comparison covers the words, their counts and
    // their order.
    std::vector<std::string> words;
    for (const WordCountRec& entry : stats.daleChallUnfamiliarWords())
        words.push_back(entry.word + "=" + std::to_string(entry.count));
    return words;
}

class TextStatsTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the alerts recorded here come from the running
    // test alone.
    lumtest::TestSeams mSeams;
};

struct CountCase {
    // Becomes part of the test's name, so it has to be unique and may hold only letters, digits
    // and underscores.
    const char* name;
    const char* text;
    int words;
    int sentences;
    // Colons and semicolons count here as well, even the colon inside 10:30.
    int fleschSentences;
};

class TextStatsCounting : public TextStatsTest, public ::testing::WithParamInterface<CountCase> { };

TEST_P(TextStatsCounting, CountsWordsAndSentenceEnds)
{
    const Analysed a(GetParam().text);
    EXPECT_EQ(a.stats.getWordCount(), GetParam().words);
    EXPECT_EQ(a.stats.getSentenceCount(), GetParam().sentences);
    EXPECT_EQ(a.stats.getFleschSentenceCount(), GetParam().fleschSentences);
}

// A stop is first a sentence end and is taken back when it turns out to belong to a known
// abbreviation: "Dr. Smith left." keeps one end of two. Upper-case P.M. loses both of its stops,
// lower-case p.m. keeps both. Stops also split words, so U.S.A. is three words, but the point in
// 3.5 and the comma in 1,250 do not. A run such as "..." is one end. In U.S.A.M. the abbreviations
// overlap, and the count still has to stop at 0.
INSTANTIATE_TEST_SUITE_P(EdgeCases, TextStatsCounting,
    ::testing::Values(CountCase {"TitleAbbreviation", "Dr. Smith left.", 3, 1, 1},
        CountCase {"DecimalPoint", "It cost 3.5 dollars.", 4, 1, 1},
        CountCase {"UpperCaseTimeOfDay", "We met at 5 P.M.", 6, 0, 0},
        CountCase {"LowerCaseTimeOfDayIsNotTakenBack", "We met at 5 p.m.", 6, 2, 2},
        CountCase {"Ellipsis", "Wait... what?", 2, 2, 2}, CountCase {"ClockTimeIsOneWord", "At 10:30 we ate", 4, 0, 1},
        CountCase {"CountryInitials", "U.S.A.", 3, 0, 0},
        CountCase {"MonthAndSeptember", "On Sept. 5 and Oct. 3 we met.", 8, 1, 1},
        CountCase {"DottedAbbreviations", "It is O.K. and i.e. fine.", 8, 1, 1},
        CountCase {"ColonAndSemicolonEndFleschSentencesOnly", "We ate: cat; dog.", 4, 1, 3},
        CountCase {"TabDoesNotSeparateWords", "cat\tdog sat.", 2, 1, 1},
        CountCase {"HyphenAndApostropheBelongToWords", "Don't cross-check it's", 3, 0, 0},
        CountCase {"QuotesAndBracketsSeparate", "\"cat\"(dog)`it`", 3, 0, 0},
        CountCase {"NumberWithCommas", "It cost 1,250 dollars, a lot.", 6, 1, 1},
        CountCase {"LeadingBlanks", "   cat sat.", 2, 1, 1},
        CountCase {"ChainedAbbreviationsNeverGoBelowZero", "U.S.A.M.", 4, 0, 0}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(Syllables, CountedAsTheStatisticsCountThem)
{
    // The expected values are this counter's own and not a dictionary's. Digits count one each, so
    // 1999 has four, and the words are passed in upper case as the statistics hold them.
    const struct {
        const char* word;
        int syllables;
    } cases[] = {
        {"THE", 1},
        {"FREE", 0},
        {"1999", 4},
        {"TABLE", 2},
        {"HOPED", 1},
        {"BOXES", 1},
        {"READING", 2},
        {"YELLOW", 2},
        {"@THE", 0},
        {"BEAUTIFUL", 3},
        {"A", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countSyllables(c.word), c.syllables) << c.word;
}

TEST_F(TextStatsTest, CountsCharactersLettersAndSyllableKinds)
{
    const Analysed a("Hi, @Bob! Reading beautiful cats.");
    EXPECT_EQ(a.stats.getWordCount(), 5);
    // Every byte but blanks and "@": "Hi,", "Bob!", "Reading", "beautiful", "cats."
    EXPECT_EQ(a.stats.getCharacterCount(), 3 + 4 + 7 + 9 + 5);
    // Inside words only: Hi Bob Reading beautiful cats.
    EXPECT_DOUBLE_EQ(a.stats.getLettersPerWord(), (2 + 3 + 7 + 9 + 4) / 5.0);
    EXPECT_EQ(a.stats.getSyllableCount(), 1 + 1 + 2 + 3 + 1); // "@BOB" counts with its mark
    // Hi, Bob and cats have one syllable and beautiful has three; Reading, with two, belongs to
    // neither count.
    EXPECT_EQ(a.stats.getMonosyllableCount(), 3);
    EXPECT_EQ(a.stats.getPolysyllableCount(), 1);
}

TEST_F(TextStatsTest, ARepeatedUnfamiliarWordIsOneSpacheWordButEveryDaleChallOccurrence)
{
    // Seven words with zork three times. Spache counts it once, leaving 6 familiar words, while
    // Dale-Chall counts all 3 occurrences; the spelling in capitals or small letters makes no
    // difference.
    const Analysed a("The zork ran. A zork sat. Zork!");
    EXPECT_EQ(a.stats.spacheUnfamiliarWords(), (std::vector<std::string> {"ZORK"}));
    EXPECT_EQ(a.stats.getSpacheFamiliarCount(), a.stats.getWordCount() - 1);
    EXPECT_EQ(unfamiliarDaleChallWords(a.stats), (std::vector<std::string> {"ZORK=3"}));
    EXPECT_EQ(a.stats.getDaleChallUnfamiliarCount(), 3);
}

TEST_F(TextStatsTest, AMarkedNameIsSpacheFamiliarAndDaleChallUnfamiliarOncePerSection)
{
    // Only the first Maria carries the mark, yet the later ones, even in small letters, are
    // treated as the same name. Its three occurrences fall within one section of 100 words and so
    // count once.
    const Analysed a("@Maria ran. Maria sat. The cat and maria.");
    EXPECT_TRUE(a.stats.spacheUnfamiliarWords().empty());
    EXPECT_EQ(unfamiliarDaleChallWords(a.stats), (std::vector<std::string> {"MARIA=1"}));
    ASSERT_EQ(a.stats.markedWords().size(), 1u);
    EXPECT_EQ(a.stats.markedWords()[0].word, "MARIA");
}

TEST_F(TextStatsTest, AMarkedNameIsUnfamiliarAgainInTheNextHundredWords)
{
    // The marked name and 99 other words fill the first section exactly. The two further
    // occurrences open the second one and add a single count, which makes 2 and not 3.
    std::string text = "@Zed";
    for (int i = 0; i < 99; ++i)
        text += " the";
    text += " Zed Zed."; // words 101 and 102
    const Analysed a(text);
    EXPECT_EQ(a.stats.getWordCount(), 102);
    EXPECT_EQ(unfamiliarDaleChallWords(a.stats), (std::vector<std::string> {"ZED=2"}));
}

TEST_F(TextStatsTest, CompoundsComeOffTheDaleChallUnfamiliarList)
{
    // Words that form a known name together are not unfamiliar, although each would be by itself.
    // The order matters: "United States" disappears, "States united" leaves both words on the
    // list. A possessive ending, as in Washington's, does not break the match.
    const struct {
        const char* text;
        std::vector<std::string> unfamiliar;
    } cases[] = {
        {"The United States.", {}},
        {"U.S.A.", {}},
        {"It is Washington D C.", {}},
        {"The Stars & Stripes.", {"STARS=1"}},
        {"George Washington's dog.", {}},
        {"States united.", {"STATES=1", "UNITED=1"}},
    };
    // The temporary Analysed lives until the end of the whole statement, and the helper returns
    // copies of the words, so nothing refers to the text afterwards.
    for (const auto& c : cases)
        EXPECT_EQ(unfamiliarDaleChallWords(Analysed(c.text).stats), c.unfamiliar) << c.text;
}

TEST_F(TextStatsTest, FixedRulesMakeWordsFamiliar)
{
    // True means that the word stays off that list's unfamiliar words. A possessive or hyphenated
    // word is judged by its parts: cat's passes and zork's fails, and cat-zork fails because one
    // half is unknown. Numbers pass for Spache at lengths where Dale-Chall refuses them, as with
    // 123456 and $1000.
    const struct {
        const char* word;
        bool spache;
        bool daleChall;
    } cases[] = {
        {"cat's", true, true},
        {"dogs'", true, true},
        {"zork's", false, false},
        {"42", true, true},
        {"1,250", true, true},
        {"123456", true, false},
        {"$12.50", true, true},
        {"$1000", true, false},
        {"1st", true, true},
        {"22nd", true, true},
        {"3rd", true, false},
        {"x", false, true},
        {"gal", false, true},
        {"=", false, true},
        {"cat-dog", true, true},
        {"cat-zork", false, false},
        {"cat-", false, false},
        {"ate", false, true},
    };
    for (const auto& c : cases) {
        const Analysed a(c.word);
        EXPECT_EQ(a.stats.spacheUnfamiliarWords().empty(), c.spache) << c.word;
        EXPECT_EQ(a.stats.daleChallUnfamiliarWords().empty(), c.daleChall) << c.word;
    }
}

TEST_F(TextStatsTest, AVeryLongWordIsCutWhereItIsStored)
{
    // The word is counted as one however long it is, but stored with its first 20 letters. Both
    // occurrences are cut alike and therefore meet in one entry with a count of 2.
    const std::string longWord(300, 'q');
    const Analysed a(longWord + " " + longWord + ".");
    EXPECT_EQ(a.stats.getWordCount(), 2);
    EXPECT_EQ(a.stats.spacheUnfamiliarWords(), (std::vector<std::string> {std::string(20, 'Q')}));
    EXPECT_EQ(unfamiliarDaleChallWords(a.stats), (std::vector<std::string> {std::string(20, 'Q') + "=2"}));
}

TEST_F(TextStatsTest, AVeryEasySentenceScoresAHundred)
{
    Analysed a("The cat sat.");
    EXPECT_EQ(a.stats.fleschReadingEase(), 100.0);
    EXPECT_EQ(a.stats.fleschDifficultyText(), "Very Easy");
    EXPECT_EQ(a.stats.fleschKincaidGrade(), 0.0);
    // The cloze score is 64 - 0.69 x 3 = 61.93 with no unfamiliar words, above the 57.5 from which
    // a text is grade 1.
    EXPECT_EQ(a.stats.daleChallGradeRange(), (readability::GradeRange {1, 1}));
    EXPECT_NEAR(a.stats.clozeScore(), 64 - 0.69 * 3, 1e-9);
    const FryPoint point = a.stats.fryGraphPoint();
    EXPECT_DOUBLE_EQ(point.syllablesPer100Words, 100.0);
    EXPECT_NEAR(point.sentencesPer100Words, 100.0 / 3, 1e-9);
}

TEST_F(TextStatsTest, TextsWithoutWordsOrSentenceEndsScoreZeroAndHaveNoBand)
{
    // The last text has three words but no sentence end, so it passes any check for words and has
    // to be caught by the sentence count.
    for (const char* text : {"", "     ", "the cat ran"}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        Analysed a(text);
        EXPECT_EQ(a.stats.getSentenceCount(), 0);
        EXPECT_EQ(a.stats.getWordsPerSentence(), 0.0);
        EXPECT_EQ(a.stats.fleschReadingEase(), 0.0);
        EXPECT_EQ(a.stats.fleschKincaidGrade(), 0.0);
        EXPECT_EQ(a.stats.spacheGrade(), 0.0);
        EXPECT_EQ(a.stats.fleschDifficultyText(), "N/A");
        EXPECT_EQ(a.stats.daleChallGradeRange(), (readability::GradeRange {0, 0}));
        EXPECT_EQ(a.stats.clozeScore(), 0.0);
    }
    Analysed empty("");
    EXPECT_EQ(empty.stats.getWordCount(), 0);
    EXPECT_EQ(empty.stats.getCharacterCount(), 0);
    EXPECT_EQ(empty.stats.getLettersPerWord(), 0.0);
    EXPECT_EQ(empty.stats.fryGraphPoint().x, 0);
    // An empty text is a normal input: none of the analyses above may raise an alert.
    EXPECT_TRUE(mSeams.alerts().shown().empty());
}

TEST_F(TextStatsTest, WithoutTheWordListsItAlertsAndCountsNothing)
{
    // Loads the real message texts before the alert is raised, so that it can be compared with the
    // text of its error key.
    mSeams.useSourceStringTables();
    const std::string text = "The cat sat. The dog ran.";
    // An empty optional stands for lists that could not be loaded. The object is still usable
    // afterwards, with every count checked here at zero.
    TextStats stats(text.data(), static_cast<std::int32_t>(text.size()), std::nullopt);
    ASSERT_EQ(mSeams.alerts().shown().size(), 1u);
    EXPECT_EQ(mSeams.alerts().shown()[0].text, LumAlert::errorText(ErrorKeys::kMissingSupport));
    EXPECT_EQ(mSeams.alerts().shown()[0].style, platform::AlertStyle::Critical);
    EXPECT_FALSE(stats.wordListsLoaded());
    EXPECT_EQ(stats.getWordCount(), 0);
    EXPECT_EQ(stats.getSentenceCount(), 0);
    EXPECT_EQ(stats.fleschReadingEase(), 0.0);
    EXPECT_TRUE(stats.markedWords().empty());
}

TEST(TextStatsResources, AMissingWordFileInTheResourceFolderIsReported)
{
    // Brings its own seams and a temporary resource folder, which is why this test does without
    // the fixture. Without a third argument the statistics look for the lists in that folder.
    lumtest::TempDataFolder data;
    data.seams().useSourceStringTables();
    const std::string text = "The cat sat.";
    TextStats missing(text.data(), static_cast<std::int32_t>(text.size()));
    ASSERT_EQ(data.seams().alerts().shown().size(), 1u);
    EXPECT_EQ(data.seams().alerts().shown()[0].text, LumAlert::errorText(ErrorKeys::kMissingSupport));
    EXPECT_EQ(missing.getWordCount(), 0);

    // Once the file is there, a new object loads it: the earlier failure is not remembered, and
    // the number of alerts stays at 1.
    data.root().write("Lumivarro/Lumivarro.app/Contents/Resources/wrds", lumtest::readAll(LUM_WORDLIST_FILE));
    const std::string common = "The cat is here.";
    TextStats found(common.data(), static_cast<std::int32_t>(common.size()));
    EXPECT_EQ(data.seams().alerts().shown().size(), 1u);
    EXPECT_EQ(found.getWordCount(), 4);
    EXPECT_TRUE(found.spacheUnfamiliarWords().empty());
    EXPECT_TRUE(found.daleChallUnfamiliarWords().empty());
}

TEST_F(TextStatsTest, ReportsListTheUnfamiliarWords)
{
    // Ten words. Dale-Chall counts zork twice and glim once, 3 of 10 or 30 percent; Spache counts
    // the two different words, 20 percent.
    Analysed a("The zork ran. A zork sat on a cat glim.");
    // The result is not needed here; the grade is worked out before the report is asked for.
    a.stats.daleChallGradeRange();
    const std::string daleChall = a.stats.daleChallReport();
    EXPECT_TRUE(daleChall.starts_with("Number of unfamiliar words: 3\r\nPercent unfamiliar words: 30.00000%\r\n"))
        << daleChall;
    EXPECT_TRUE(daleChall.ends_with("UNFAMILIAR WORDS:\r\n\r\nZORK 2\r\nGLIM 1\r\n")) << daleChall;
    const std::string spache = a.stats.spacheReport();
    EXPECT_TRUE(spache.starts_with("Number of unfamiliar words: 2\r\nPercent unfamiliar words: 20.00000%\r\n\r\n"));
    EXPECT_TRUE(spache.ends_with("UNFAMILIAR WORDS:\r\n\r\nZORK\r\nGLIM\r\n")) << spache;
}

} // namespace
