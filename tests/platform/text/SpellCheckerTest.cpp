// The spelling service over the host's English dictionary: words it knows, words it does not
// and what it offers instead, and a checker without a dictionary, which passes everything.

#include "platform/text/SpellChecker.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::SpellChecker;

TEST(SpellChecker, KnowsEnglishWordsAndRefusesMisspelledOnes)
{
    const SpellChecker& checker = SpellChecker::instance();
    // Fatal, because without a dictionary every word passes and the misspelled rows below would
    // fail for a misleading reason.
    ASSERT_TRUE(checker.available()) << "the English dictionary is installed by scripts/install-deps.sh";
    struct Case {
        const char* word;
        bool right;
    };
    // Covers a capital letter, a plural and both forms of apostrophe, which must be treated alike.
    const Case cases[] = {
        {"house", true},
        {"Reading", true},
        {"isn't", true},
        {"isn\u2019t", true}, // a typographic apostrophe, in UTF-8
        {"cafes", true},
        {"recieve", false},
        {"teh", false},
        {"qwzrtx", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checker.checkWord(c.word), c.right) << c.word;
}

TEST(SpellChecker, SuggestsTheMeantWordFirstAndKeepsToTheLimit)
{
    const SpellChecker& checker = SpellChecker::instance();
    ASSERT_TRUE(checker.available());
    const std::vector<std::string> offered = checker.suggestions("recieve");
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), "receive");
    // Only the upper bound is checked, so fewer than two suggestions would also pass.
    EXPECT_LE(checker.suggestions("speling", 2).size(), 2u);
    EXPECT_TRUE(checker.suggestions("").empty());
}

TEST(SpellChecker, WithoutADictionaryEveryWordPassesAndNothingIsOffered)
{
    lumtest::TempDir dir;
    // The folder is new and neither file is created in it, so construction must cope with missing
    // files and leave a checker that is usable but not available.
    const SpellChecker missing(dir.file("none.aff"), dir.file("none.dic"));
    EXPECT_FALSE(missing.available());
    EXPECT_TRUE(missing.checkWord("qwzrtx"));
    EXPECT_TRUE(missing.suggestions("recieve").empty());
}

TEST(SpellChecker, WordsItCannotLookUpPass)
{
    const SpellChecker& checker = SpellChecker::instance();
    EXPECT_TRUE(checker.checkWord(""));
    // One byte past the limit. A run of x is no English word, so passing shows that the lookup was
    // skipped.
    EXPECT_TRUE(checker.checkWord(std::string(SpellChecker::kMaxWordBytes + 1, 'x')));
    // The explicit length keeps the NUL inside the word; as a plain literal it would be just "ab".
    EXPECT_TRUE(checker.checkWord(std::string("ab\0cd", 5)));
}

} // namespace
