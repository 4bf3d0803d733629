/*
 * Exercises a string list that takes and returns Mac Roman C strings beside ordinary texts,
 * converting on the way in and out. The tests check the zero-filled output buffer, indexes out of
 * range, and searches that ignore case. The last one checks the static comparison functions
 * directly, including the order of strings that differ in case alone.
 */
#include "core/lists/LumStringList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kZoeMacRoman[] = "Zo\x91"; // "Zoë"

TEST(LumStringListTest, MacRomanRoundTrip)
{
    LumStringList list;
    list.addCString(platform::MacRomanText(kZoeMacRoman));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.getStringAtIndex(0), "Zoë");

    char buffer[16];
    // Filled with 'x' so that the 13 zero bytes after the three text bytes can only come from
    // getCString.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(list.getCString(buffer, 0, sizeof buffer), buffer);
    EXPECT_STREQ(buffer, kZoeMacRoman);
    for (std::size_t i = 3; i < sizeof buffer; ++i)
        EXPECT_EQ(buffer[i], '\0') << "byte " << i;
}

TEST(LumStringListTest, CStringThatCannotBeWrittenLeavesAZeroedBuffer)
{
    LumStringList list;
    list.addString("Zoë");
    list.addString("łódź"); // no Mac Roman form
    struct Case {
        int index;
        std::size_t size;
        std::string bytes;
    };
    // The size includes the terminator: "Zoë" takes 3 + 1 bytes, so 4 fits, while 3 gives an empty
    // string and not a cut-off "Zo". Index 1 cannot be converted and index 2 is past the end.
    for (const Case& c :
        {Case {0, 4, kZoeMacRoman}, Case {0, 3, ""}, Case {0, 1, ""}, Case {1, 16, ""}, Case {2, 16, ""}}) {
        SCOPED_TRACE(::testing::Message() << "index " << c.index << " size " << c.size);
        // One byte more than the largest size, 16, so that there is always a guard byte to check
        // at buffer[size].
        char buffer[17];
        std::memset(buffer, 'x', sizeof buffer);
        list.getCString(buffer, c.index, c.size);
        EXPECT_EQ(std::string(buffer), c.bytes);
        for (std::size_t i = c.bytes.size(); i < c.size; ++i)
            EXPECT_EQ(buffer[i], '\0') << "byte " << i;
        EXPECT_EQ(buffer[c.size], 'x') << "wrote past size";
    }
}

TEST(LumStringListTest, ReplaceAndDelete)
{
    LumStringList list;
    for (const char* text : {"one", "two", "three"})
        list.addString(text);
    list.replaceCString(platform::MacRomanText(kZoeMacRoman), 1);
    // Index 3 is one past the end, so this call changes nothing; the same goes for deleting index
    // 5 below.
    list.replaceCString(platform::MacRomanText("ignored"), 3);
    list.deleteStringAtIndex(0);
    list.deleteStringAtIndex(5);
    EXPECT_EQ(list.stringList(), (std::vector<std::string> {"Zoë", "three"}));
}

TEST(LumStringListTest, SearchIgnoresCaseForTextsAndCStrings)
{
    LumStringList list;
    for (const char* text : {"Reader", "zoë", "reader", "Œuvre"})
        list.addString(text);
    // Both "Reader" and "reader" match; the lower index wins.
    EXPECT_EQ(list.indexOfEqualString("READER"), 0);
    EXPECT_EQ(list.indexOfEqualString("ZOË"), 1);
    EXPECT_EQ(list.indexOfEqualString("œUVRE"), 3);
    EXPECT_EQ(list.indexOfEqualString("Read"), -1);
    EXPECT_TRUE(list.isDuplicate("zoë"));
    EXPECT_FALSE(list.isDuplicate("zoe"));
    EXPECT_TRUE(list.isDuplicateCString(platform::MacRomanText("Zo\xe8"))); // Mac Roman "ZoË"
    EXPECT_TRUE(list.isDuplicateCString(platform::MacRomanText("rEADER")));
    EXPECT_FALSE(list.isDuplicateCString(platform::MacRomanText("Zo")));
    EXPECT_FALSE(list.isDuplicateCString(platform::MacRomanText()));
}

TEST(LumStringListTest, CaseRules)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
        bool less;
    };
    // "×" and "÷" lie 0x20 apart, just as "É" and "é" do, and so do "ß" and "ÿ"; folding by that
    // distance alone would wrongly make them equal. "Émile" sorts after "zebra" because accented
    // letters are not filed under their base letter.
    for (const Case& c : {
             Case {"Alpha", "beta", false, true},
             Case {"beta", "Alpha", false, false},
             Case {"B", "b", true, true}, // equal ignoring case: exact bytes decide
             Case {"b", "B", true, false},
             Case {"same", "same", true, false},
             Case {"ÉCOLE", "école", true, true},
             Case {"ÿ", "Ÿ", true, true},
             Case {"×", "÷", false, true}, // signs, not letters: no folding
             Case {"ß", "ÿ", false, true},
             Case {"zebra", "Émile", false, true},
             Case {"ab", "abc", false, true},
         }) {
        SCOPED_TRACE(::testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(LumStringList::equalIgnoringCase(c.a, c.b), c.equal);
        EXPECT_EQ(LumStringList::lessIgnoringCase(c.a, c.b), c.less);
    }
}

} // namespace
