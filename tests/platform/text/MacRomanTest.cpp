/*
 * Runs tables of byte strings through the conversions between UTF-8 and Mac Roman and through the
 * UTF-8 validity check. The strict converter gives no result when a character has no Mac Roman
 * form or the input is malformed, while the lossy one puts a question mark in that place and goes
 * on. Text that converts must give the same bytes from both and come back unchanged.
 */
#include "platform/text/MacRoman.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(MacRoman, ConvertsBothWays)
{
    // Some literals are split to end a hex escape: in one piece, \xBC followed by "ber" would take
    // b and e as further hex digits. The s suffix keeps what follows the NUL, which a plain C
    // string would lose.
    const struct {
        std::string utf8;
        std::string macRoman;
    } cases[] = {
        {"", ""},
        {"plain ASCII 123 ~", "plain ASCII 123 ~"},
        {"caf\xC3\xA9", "\x63\x61\x66\x8E"},
        {"\xC3\xBC"
         "ber",
            "\x9F"
            "ber"}, // ü
        {"\xE2\x82\xAC", "\xDB"}, // euro sign
        {"\xE2\x80\xA6", "\xC9"}, // ellipsis
        {"\xEF\xAC\x81", "\xDE"}, // fi ligature
        {"\xCF\x80\xCE\xA9", "\xB9\xBD"}, // pi, omega
        {"it\xE2\x80\x99s", "it\xD5s"}, // right single quote
        {"a\xC2\xA0"
         "b",
            "a\xCA"
            "b"}, // no-break space
        {"line\rend\n", "line\rend\n"},
        {"nul\0inside"s, "nul\0inside"s},
    };
    for (const auto& c : cases) {
        auto encoded = platform::utf8ToMacRoman(c.utf8);
        ASSERT_TRUE(encoded) << c.utf8;
        EXPECT_EQ(encoded->bytes(), c.macRoman) << c.utf8;
        EXPECT_EQ(platform::utf8ToMacRomanLossy(c.utf8).bytes(), c.macRoman) << c.utf8;
        EXPECT_EQ(platform::macRomanToUtf8(platform::MacRomanText(c.macRoman)), c.utf8) << c.utf8;
    }
}

TEST(MacRoman, EveryByteHasACharacterThatConvertsBack)
{
    // The counter is an int because an eight-bit one would wrap before reaching 256 and the loop
    // would never end.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = platform::macRomanToUtf8(platform::MacRomanText(byte));
        EXPECT_TRUE(platform::isValidUtf8(utf8)) << b;
        // Comparing the optional with a plain value also fails when it is empty, so no separate
        // check is needed.
        EXPECT_EQ(platform::utf8ToMacRoman(utf8), platform::MacRomanText(byte)) << b;
    }
}

TEST(MacRoman, RefusesWhatItCannotConvert)
{
    // A character gives one question mark however many bytes it takes. A broken sequence also
    // gives just one, and the byte that broke it is kept: E4 before "Bcd" becomes "?Bcd", and F0
    // 9F before "yz" becomes "?yz".
    const struct {
        const char* what;
        std::string utf8;
        std::string lossy;
    } cases[] = {
        {"CJK character", "\xE4\xB8\xAD", "?"},
        {"one bad character among good ones", "caf\xC3\xA9 \xE4\xB8\xAD!", "caf\x8E ?!"},
        {"two bad characters", "\xE4\xB8\xAD\xE6\x96\x87", "??"},
        {"emoji",
            "a\xF0\x9F\x98\x80"
            "b",
            "a?b"},
        {"lone continuation byte",
            "a\x80"
            "b",
            "a?b"},
        {"invalid byte",
            "a\xFF"
            "b",
            "a?b"},
        {"sequence cut at the end", "ab\xC3", "ab?"},
        {"broken sequence before good text",
            "a\xE4"
            "Bcd",
            "a?Bcd"},
        {"cut four-byte sequence before good text",
            "x\xF0\x9F"
            "yz",
            "x?yz"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(platform::utf8ToMacRoman(c.utf8)) << c.what;
        EXPECT_EQ(platform::utf8ToMacRomanLossy(c.utf8).bytes(), c.lossy) << c.what;
    }
}

TEST(MacRoman, RecognisesWellFormedUtf8)
{
    // A right pattern of lead and continuation bytes is not enough, the decoded value counts too:
    // C0 80 would give 0 in two bytes, ED A0 80 gives D800, and F4 90 80 80 gives 110000, one past
    // the last code point.
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"ascii", true},
        {"\xC3\xA9", true},
        {"\xE4\xB8\xAD", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true}, // U+10FFFF, the last code point
        {"\xC3", false}, // cut short
        {"\xE4\xB8", false}, // cut short
        {"\x80", false}, // continuation without a lead
        {"\xC3\x28", false}, // lead without a continuation
        {"\xC0\x80", false}, // overlong NUL
        {"\xE0\x80\xAF", false}, // overlong slash
        {"\xF0\x8F\xBF\xBF", false}, // overlong U+FFFF
        {"\xED\xA0\x80", false}, // surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"\xFE", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::isValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
        if (!c.valid) {
            EXPECT_FALSE(platform::utf8ToMacRoman(c.bytes)) << testing::PrintToString(c.bytes);
        }
    }
}

TEST(MacRoman, RecognisesWellFormedUtf8AmongLongRunsOfAscii)
{
    // ASCII is passed over eight bytes at a time: each sequence sits at every place of such a
    // group, across the edge of two, and at the very end.
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xC3", false},
        {"\x80", false},
        {"\xBF\xBF", false},
        {"\xC0\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xFF", false},
    };
    for (const auto& c : cases) {
        // With 7 letters before it, a two-byte sequence has its lead in the first group of eight
        // and its continuation in the second; 15 does the same one group later.
        for (std::size_t before = 0; before < 18; ++before) {
            for (const std::string after : {"", "x", "0123456789abcdefghij"}) {
                const std::string text = std::string(before, 'a') + c.bytes + after;
                EXPECT_EQ(platform::isValidUtf8(text), c.valid) << testing::PrintToString(text);
            }
        }
    }
}

TEST(MacRoman, NamesTheFirstCharacterWithoutAMacRomanForm)
{
    // The answer is the whole sequence, not just its lead byte, and only the first one: of the two
    // characters after "Level " the second is not reported.
    const struct {
        std::string utf8;
        std::string first; // empty: the whole text converts
    } cases[] = {
        {"", ""}, {"caf\xC3\xA9 \xE2\x82\xAC", ""}, {"Level \xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5"},
        {"a\xC3\xA9\xF0\x9F\x98\x80z", "\xF0\x9F\x98\x80"}, {"ok \xFF bad", "\xFF"}, // not UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::firstCharacterWithoutMacRoman(c.utf8), c.first) << c.utf8;
}
