// The user-list text format: the three fields and their cleaning, both delimiters, the
// line ends, the line length limit and the faulty lines, all in one table.

#include "admin/users/UserListFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fault = UserListFile::Fault;

struct Case {
    const char* name;
    std::string text;
    char delimiter;
    std::vector<UserListRecord> records; // when the text has no fault
    Fault fault = Fault::None;
    int faultLine = 0;
};

std::string repeated(char c, std::size_t n)
{
    return std::string(n, c);
}

// A line of exactly n characters: a name, two delimiters and a class filling the rest.
std::string lineOf(std::size_t n)
{
    return "ann;pw;" + repeated('x', n - 7);
}

const std::string kEAcute = "\xC3\xA9"; // é in UTF-8

// n accented letters: 2n bytes of UTF-8, n characters.
std::string eAcutes(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += kEAcute;
    return s;
}

const Case kCases[] = {
    {"semicolons", "ann;secret;Math", ';', {{"ann", "secret", "Math", 1}}},
    {"tabs", "ann\tsecret\tMath", '\t', {{"ann", "secret", "Math", 1}}},
    {"classHoldsTheDelimiter", "bob;pw;Math;extra", ';', {{"bob", "pw", "Math;extra", 1}}},
    {"blanksAndNone", "  ann ;none;none", ';', {{"ann", "none", "none", 1}}},
    {"emptyPassword", "ann;;Math", ';', {{"ann", "", "Math", 1}}},
    {"emptyClass", "ann;pw;", ';', {{"ann", "pw", "", 1}}},
    {"emptyName", ";pw;Math", ';', {{"", "pw", "Math", 1}}},
    {"classLosesLeadingBlanksAndDelimitersTwice", "ann;pw; ; ;Math  ", ';', {{"ann", "pw", "Math", 1}}},
    {"blanksAroundEveryField", " ann \t pw \t Math ", '\t', {{"ann", "pw", "Math", 1}}},
    {"hostileNamesAreReadAsTheyStand", "Admin;x;Math\n../x;p;c", ';',
        {{"Admin", "x", "Math", 1}, {"../x", "p", "c", 2}}},
    {"crLfIsOneLineEnd", "ann;a;M\r\nbob;b;N\r\n", ';', {{"ann", "a", "M", 1}, {"bob", "b", "N", 2}}},
    {"crAndLfAlone", "ann;a;M\rbob;b;N\ncid;c;O", ';',
        {{"ann", "a", "M", 1}, {"bob", "b", "N", 2}, {"cid", "c", "O", 3}}},
    {"emptyLinesAtTheEndAreIgnored", "ann;a;M\n\r\n\n", ';', {{"ann", "a", "M", 1}}},
    {"nothingButLineEnds", "\r\n\r\n", ';', {}},
    {"emptyText", "", ';', {}},
    {"line255Characters", lineOf(255), ';', {{"ann", "pw", repeated('x', 248), 1}}},
    {"line256Characters", "ann;a;M\n" + lineOf(256), ';', {}, Fault::LineTooLong, 2},
    {"utf8CountsCharacters", "ann;pw;" + eAcutes(248), ';', {{"ann", "pw", eAcutes(248), 1}}},
    {"utf8LineTooLong", "ann;pw;" + eAcutes(249), ';', {}, Fault::LineTooLong, 1},
    {"macRomanIsConverted", "Jos\x8E;p;c", ';', {{"Jos" + kEAcute, "p", "c", 1}}},
    // Each Mac Roman byte is one character, however many bytes its UTF-8 form takes.
    {"macRomanCountsCharacters", "ann;pw;" + repeated('\x8E', 248), ';', {{"ann", "pw", eAcutes(248), 1}}},
    {"macRomanLineTooLong", "ann;pw;" + repeated('\x8E', 249), ';', {}, Fault::LineTooLong, 1},
    {"onlyAName", "ann", ';', {}, Fault::NoFirstDelimiter, 1},
    {"noSecondDelimiter", "ann;a;M\nbob;secret", ';', {}, Fault::NoSecondDelimiter, 2},
    {"otherDelimiterThanChosen", "ann;pw;Math", '\t', {}, Fault::NoFirstDelimiter, 1},
    {"emptyLineInTheMiddle", "ann;a;M\n\nbob;b;N", ';', {}, Fault::NoFirstDelimiter, 2},
    {"blankLineIsNotEmpty", "ann;a;M\n   ", ';', {}, Fault::NoFirstDelimiter, 2},
};

class UserListFileCase : public ::testing::TestWithParam<Case> { };

TEST_P(UserListFileCase, SplitsCleansAndChecksEachLine)
{
    const Case& c = GetParam();
    const UserListFile::Parse parse = UserListFile::parse(c.text, c.delimiter);
    EXPECT_EQ(parse.fault, c.fault);
    EXPECT_EQ(parse.faultLine, c.faultLine);
    if (c.fault == Fault::None) {
        EXPECT_EQ(parse.records, c.records);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, UserListFileCase, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(UserListFile, FieldCleaningTakesBlanksAndDelimitersFromTheFrontAndBlanksFromTheEnd)
{
    EXPECT_EQ(UserListFile::cleanName("  ;; x ", ';'), "x");
    EXPECT_EQ(UserListFile::cleanName(" ; ; ;x", ';'), " ;x"); // two rounds of blanks and delimiters only
    EXPECT_EQ(UserListFile::cleanName("    ", ';'), "");
    EXPECT_EQ(UserListFile::cleanName("a b  ", ';'), "a b");
}

} // namespace
