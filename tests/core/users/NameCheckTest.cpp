/*
 * Checks which user and set names may become part of a path, and what the user is told about a
 * refused one. One table maps names to the problem found; the other tests follow that problem to
 * its message key and to the characters the message names.
 */
#include "core/users/NameCheck.h"

#include "core/messages/ErrorKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(NameCheck, RefusesNamesThatCouldChangeAPath)
{
    struct Case {
        std::string name;
        NameProblem expected;
    };
    // The row with a zero byte passes its length, because a string built from the bare literal
    // would end at the zero.
    const Case cases[] = {
        {"Admin", NameProblem::None},
        {"# 1 - General", NameProblem::None},
        {"Zo\xC3\xAB's set; (2)", NameProblem::None}, // Mac Roman has the e with diaeresis
        {"", NameProblem::Empty},
        {" Admin", NameProblem::LeadingBlank},
        {"a/b", NameProblem::Separator},
        {"..\\x", NameProblem::Separator},
        {".", NameProblem::DotName},
        {"..", NameProblem::DotName},
        // Every list leaves out names beginning with ".", so none of them can be made.
        {"...", NameProblem::HiddenName},
        {".hid", NameProblem::HiddenName},
        {".\xC3\xA9t\xC3\xA9", NameProblem::HiddenName},
        {"a.hid", NameProblem::None},
        {std::string("a\0b", 3), NameProblem::ControlByte},
        {"tab\there", NameProblem::ControlByte},
        {"del\x7F", NameProblem::ControlByte},
        {"\xE4\xB8\xAD", NameProblem::NotMacRoman}, // a CJK character
        {"\xC3\x28", NameProblem::NotMacRoman}, // broken UTF-8
        {std::string(63, 'n'), NameProblem::None},
        {std::string(64, 'n'), NameProblem::TooLong},
        {std::string(62, 'n') + "\xC3\xAB", NameProblem::None}, // 63 Mac Roman bytes
        {std::string(63, 'n') + "\xC3\xAB", NameProblem::TooLong},
    };
    // The limit here is 63 Mac Roman bytes, not UTF-8 bytes: 62 letters and one two-byte character
    // take 64 bytes in UTF-8 but still pass.
    for (const auto& c : cases)
        EXPECT_EQ(checkPathName(c.name, kMaxUserNameBytes), c.expected) << c.name;
    // Set names have a limit of their own, 80 bytes, so the limit must be passed with each call.
    EXPECT_TRUE(isValidPathName(std::string(80, 's'), kMaxSetNameBytes));
    EXPECT_FALSE(isValidPathName(std::string(81, 's'), kMaxSetNameBytes));
}

TEST(NameCheck, AHiddenNameHasAMessageOfItsOwn)
{
    EXPECT_STREQ(refusalKeyOf(NameProblem::HiddenName, ErrorKeys::kSetNameNotAllowed), ErrorKeys::kHiddenName);
    // These problems give back whatever general key the caller passed in, so user and set names
    // can keep different texts.
    for (NameProblem problem : {NameProblem::DotName, NameProblem::Separator, NameProblem::TooLong})
        EXPECT_STREQ(refusalKeyOf(problem, ErrorKeys::kUserNameNotAllowed), ErrorKeys::kUserNameNotAllowed);
}

TEST(NameCheck, ACharacterMacRomanLacksIsNamedInTheRefusal)
{
    EXPECT_STREQ(refusalKeyOf(NameProblem::NotMacRoman, ErrorKeys::kUserNameNotAllowed), ErrorKeys::kNameCharacterErr);
    const struct {
        std::string name;
        std::vector<std::string> values;
    } cases[] = {
        {"Do\u011Ean", {"\u011E"}},
        {"Caf\u00E9 \u20AC \u8AAD\u00BD", {"\u8AAD"}}, // "€" has a Mac Roman form
        {"\u00BD", {"\u00BD"}},
    };
    // Only the first character without a Mac Roman form is named: the second row also ends in
    // U+00BD, which the third row shows to be refused on its own, yet just U+8AAD is reported.
    for (const auto& c : cases) {
        EXPECT_EQ(checkPathName(c.name, kMaxSetNameBytes), NameProblem::NotMacRoman) << c.name;
        EXPECT_EQ(refusalValuesOf(ErrorKeys::kNameCharacterErr, c.name), c.values) << c.name;
    }
    // Other refusals name nothing.
    EXPECT_TRUE(refusalValuesOf(ErrorKeys::kUserNameNotAllowed, "Do\u011Ean").empty());
}
