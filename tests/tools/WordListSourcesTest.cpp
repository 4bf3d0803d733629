/*
 * Checks that text is split into words at line ends and that a rejected word is reported by its
 * line number while the rest of the list still loads.
 */
#include "tools/WordListSources.h"

#include <gtest/gtest.h>

TEST(WordListSources, TakesOneWordALineAndSkipsBlankLines)
{
    // CRLF, LF, a blank line and a last word without a line end all occur here.
    const WordListSource source = parseWordListSource("the\r\nDon't\n\nwell-known\nlast");
    EXPECT_TRUE(source.problems.empty());
    EXPECT_EQ(source.words, (std::vector<std::string> {"the", "Don't", "well-known", "last"}));
}

TEST(WordListSources, NamesTheLineOfEachWordThatCannotBeStored)
{
    const WordListSource source
        = parseWordListSource("cat\ntwo words\nabcdefghijklmnopqrstu\nCat\ncaf\xc3\xa9\n!!!\nabcdefghijklmnopqrst\n");
    EXPECT_EQ(source.words, (std::vector<std::string> {"cat", "abcdefghijklmnopqrst"}));
    ASSERT_EQ(source.problems.size(), 5u);
    EXPECT_TRUE(source.problems[0].starts_with("line 2: \"two words\" holds a character")) << source.problems[0];
    EXPECT_TRUE(
        source.problems[1].starts_with("line 3: ") && source.problems[1].ends_with("longer than 20 characters"));
    EXPECT_EQ(source.problems[2], "line 4: \"Cat\" is listed twice");
    EXPECT_TRUE(source.problems[3].starts_with("line 5: "));
    EXPECT_TRUE(source.problems[4].starts_with("line 6: \"!!!\""));
}
