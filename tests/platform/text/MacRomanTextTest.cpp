// Mac Roman bytes as a type of their own: they are made only on purpose, they turn into the
// program's UTF-8 only through the converter, and fixed-size record fields go in and out whole.

#include "platform/text/MacRomanText.h"
#include "platform/text/MacRoman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

using platform::MacRomanText;
using namespace std::string_literals;

// Passing one encoding where the other is meant does not compile.
static_assert(!std::is_convertible_v<std::string, MacRomanText>);
static_assert(!std::is_convertible_v<std::string_view, MacRomanText>);
static_assert(!std::is_convertible_v<const char*, MacRomanText>);
static_assert(!std::is_convertible_v<MacRomanText, std::string>);
static_assert(!std::is_convertible_v<MacRomanText, std::string_view>);
// Taking the address also requires that the function has a single overload; a second one would
// make this expression ambiguous and stop the build.
static_assert(!std::is_invocable_v<decltype(&platform::macRomanToUtf8), std::string>);
static_assert(!std::is_invocable_v<decltype(&platform::macRomanToUtf8), const char*>);
static_assert(std::is_invocable_r_v<std::string, decltype(&platform::macRomanToUtf8), MacRomanText>);
// The return types keep the converters apart: the strict one may hold nothing and has to be
// checked, the lossy one gives a text for any input.
static_assert(std::is_same_v<decltype(platform::utf8ToMacRoman("")), std::optional<MacRomanText>>);
static_assert(std::is_same_v<decltype(platform::utf8ToMacRomanLossy("")), MacRomanText>);

TEST(MacRomanText, KeepsTheBytesItIsMadeOf)
{
    // The view case ends in the middle of a longer literal, with no terminator after its five
    // bytes, so the length has to come from the view and not from a search for a NUL. A null C
    // string counts as empty text.
    const struct {
        const char* what;
        MacRomanText text;
        std::string bytes;
    } cases[] = {
        {"empty", MacRomanText(), ""},
        {"from a string", MacRomanText("Caf\x8E"s), "Caf\x8E"},
        {"from a view", MacRomanText(std::string_view("Cr\x8Fme and more").substr(0, 5)), "Cr\x8Fme"},
        {"from a C string", MacRomanText("\xD2quoted\xD3"), "\xD2quoted\xD3"},
        {"from no C string", MacRomanText(static_cast<const char*>(nullptr)), ""},
        {"with a NUL inside", MacRomanText("a\0b"s), "a\0b"s},
        {"joined", MacRomanText("Caf\x8E") + MacRomanText(" \xA5"), "Caf\x8E \xA5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text.bytes(), c.bytes) << c.what;
        EXPECT_EQ(c.text.size(), c.bytes.size()) << c.what;
        EXPECT_EQ(c.text.empty(), c.bytes.empty()) << c.what;
        // Both sides are read as C strings here, so the text with a NUL inside compares only as
        // "a"; the checks of bytes and size cover the rest.
        EXPECT_EQ(std::string(c.text.c_str()), std::string(c.bytes.c_str())) << c.what;
    }
}

TEST(MacRomanText, ComparesAndOrdersByteForByte)
{
    EXPECT_EQ(MacRomanText("Caf\x8E"), MacRomanText("Caf\x8E"s));
    EXPECT_NE(MacRomanText("Caf\x8E"), MacRomanText("Cafe"));
    EXPECT_NE(MacRomanText("caf\x8E"), MacRomanText("Caf\x8E")); // letter case counts
    // As strcmp orders stored names: capitals, small letters, then the accented ones.
    EXPECT_LT(MacRomanText("Zebra"), MacRomanText("apple"));
    // 0x8E has to count as 142, above the small letters; taken as a signed char it would be -114
    // and sort before them.
    EXPECT_LT(MacRomanText("apple"),
        MacRomanText("\x8E"
                     "t\x8E"));
    // A text that is the beginning of a longer one sorts before it.
    EXPECT_LT(MacRomanText("Caf"), MacRomanText("Caf\x8E"));
}

TEST(MacRomanText, ReadsAFieldUpToItsTerminator)
{
    // The x and y after the terminator stand for leftovers in a stored record and must not be
    // read.
    const char terminated[8] = {'C', 'a', 'f', '\x8E', '\0', 'x', 'y', '\0'};
    EXPECT_EQ(MacRomanText::fromField(terminated).bytes(), "Caf\x8E");
    const char full[4] = {'a', 'b', 'c', 'd'}; // no terminator: the whole field
    EXPECT_EQ(MacRomanText::fromField(full).bytes(), "abcd");
    const char empty[4] = {};
    EXPECT_TRUE(MacRomanText::fromField(empty).empty());
}

TEST(MacRomanText, WritesAFieldCutToFitAndZeroed)
{
    // The last byte is kept for the terminator, so six bytes hold at most five of text: "abcdefgh"
    // is stored as "abcde" and a NUL.
    const struct {
        const char* what;
        std::string text;
        std::string stored; // the whole field of 6 bytes
    } cases[] = {
        {"short", "\x8E\x8F", "\x8E\x8F\0\0\0\0"s},
        {"fits with its terminator", "abcde", "abcde\0"s},
        {"cut", "abcdefgh", "abcde\0"s},
        {"empty", "", "\0\0\0\0\0\0"s},
    };
    for (const auto& c : cases) {
        char field[6];
        // Filled with X beforehand, so that a byte putField leaves unwritten shows up in the
        // comparison.
        std::fill(std::begin(field), std::end(field), 'X');
        platform::putField(field, MacRomanText(c.text));
        // The explicit length brings the bytes after the first NUL into the comparison.
        EXPECT_EQ(std::string(field, sizeof field), c.stored) << c.what;
    }
}

TEST(MacRomanText, GoesToUtf8AndBackThroughTheConverterOnly)
{
    const struct {
        std::string utf8;
        std::string macRoman;
    } cases[] = {
        {"Caf\u00E9", "Caf\x8E"},
        {"Cr\u00E8me br\u00FBl\u00E9e",
            "Cr\x8Fme br\x9El\x8E"
            "e"},
        {"\u201CQuoted\u201D \u2014 \u00BD", "\xD2Quoted\xD3 \xD1 ?"}, // Mac Roman has no one-half
        {"Zo\u00EB's Drills", "Zo\x91's Drills"},
    };
    for (const auto& c : cases) {
        const MacRomanText stored = platform::utf8ToMacRomanLossy(c.utf8);
        EXPECT_EQ(stored.bytes(), c.macRoman) << c.utf8;
        // A question mark in the expected bytes marks a case that loses something, which the
        // strict converter must refuse. A case whose own text held a question mark would be taken
        // for a lossy one.
        if (c.macRoman.find('?') == std::string::npos) {
            EXPECT_EQ(platform::utf8ToMacRoman(c.utf8), stored) << c.utf8;
            EXPECT_EQ(platform::macRomanToUtf8(stored), c.utf8) << c.utf8;
        } else {
            EXPECT_FALSE(platform::utf8ToMacRoman(c.utf8)) << c.utf8;
        }
    }
}
