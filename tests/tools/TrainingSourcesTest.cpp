// The readable sources of the built-in option sets and drill sets: what they turn into, and
// that every unusable line is reported with its number rather than built into a set.
#include "tools/DrillSetSource.h"
#include "tools/OptionSetSource.h"
#include "tools/TrainingContent.h"

#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/records/PCRec.h"
#include "core/settings/StandardOptions.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"
#include "training/drills/DrillSessionFilesList.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Gives an empty string when there is no problem, so comparing with "" both checks for success and
// prints the first message on failure.
std::string firstProblem(const std::vector<std::string>& problems)
{
    return problems.empty() ? std::string() : problems.front();
}

// A source and the first problem its parser reports.
struct ProblemCase {
    const char* source;
    // Compared as a whole string, line number included, so a change of wording in a parser has to
    // be made here as well.
    const char* problem;
};

// The parser is a template parameter because the two source parsers return different types. All
// that is needed of a result is a problems list of strings. The source text is printed with a
// failure to show which case it was.
template<class Parse> void expectFirstProblems(std::initializer_list<ProblemCase> cases, Parse parse)
{
    for (const ProblemCase& c : cases)
        EXPECT_EQ(firstProblem(parse(c.source).problems), c.problem) << c.source;
}

} // namespace

TEST(OptionSetSource, AnOptionIsTheDefaultsOrAPresetWithTheNamedFieldsChanged)
{
    // One option has no field at all and the other starts from a preset, which covers both
    // starting points. The comment and the blank line must leave no trace.
    const auto parsed = OptionSetSource::parse("# comment\n"
                                               "[Plain]\n"
                                               "\n"
                                               "[Paged]\n"
                                               "preset = 4009\n"
                                               "speed = 320\n"
                                               "fontColor = 1 2 3\n"
                                               "fontName = Arial-BoldMT\n"
                                               "style = 1\n");
    // The options are indexed below, so the test stops here if the source did not parse or gave
    // another number of them.
    ASSERT_EQ(firstProblem(parsed.problems), "");
    ASSERT_EQ(parsed.options.size(), 2u);

    OptRec defaults;
    StandardOptions::defaultWindowOptions(defaults);
    EXPECT_EQ(parsed.options[0].name.text().bytes(), "Plain");
    EXPECT_EQ(parsed.options[0].options, defaults);

    // Built the way the parser is expected to work: the preset fills the record first, and the
    // named fields are then written over it. In the other order the preset would wipe out the
    // changes.
    OptRec expected;
    StandardOptions::getStandardOption(expected, 4009);
    expected.speed = 320;
    // The source gives three colour numbers; the fourth component is not written there and is
    // expected to be 65535.
    expected.font.fontColor = {1, 2, 3, 65535};
    expected.font.style = 1;
    EXPECT_EQ(parsed.options[1].options, expected);
}

TEST(OptionSetSource, ReportsEveryLineItCannotUse)
{
    // Mistakes in one line are reported with a number counted from 1. The check that speed lies
    // between lowSpeed and highSpeed involves several fields, so it names the option instead: 5000
    // is within the range of "speed" itself but outside the default limits. The overlong name has
    // 75 characters against a limit of 63. The accented name must come back in the message as it
    // was typed, not in Mac Roman.
    expectFirstProblems(
        {
            {"speed = 300\n", "line 1: \"speed\" comes before any option"},
            {"[A]\nspeed 300\n", "line 2: expected \"[Option Name]\" or \"field = value\""},
            {"[A]\nspeeed = 300\n", "line 2: \"speeed\" is not a field of the reading options"},
            {"[A]\nmode = 5\n", "line 2: \"mode\" takes 1 whole number(s) from 0 to 4"},
            {"[A]\nfontColor = 1 2\n", "line 2: \"fontColor\" takes 3 whole number(s) from 0 to 65535"},
            {"[A]\nspeed = fast\n", "line 2: \"speed\" takes 1 whole number(s) from 1 to 2147483647"},
            {"[A]\nsize = 20\nsize = 22\n", "line 3: \"size\" is set twice"},
            {"[A]\nsize = 20\npreset = 4009\n", "line 3: a preset is a code from 4000 to 4031, named before any field"},
            {"[A]\n[A]\n", "line 2: \"A\" is named twice"},
            {"[A\n", "line 1: an option name needs its closing \"]\""},
            {"[]\n", "line 1: \"\" cannot be an option name (1 to 63 Mac Roman characters)"},
            {"[This name is far too long to be kept in the sixty-three bytes of a set file]\n",
                "line 1: \"This name is far too long to be kept in the sixty-three bytes of a set file\" cannot be an "
                "option name (1 to 63 Mac Roman characters)"},
            {"[A]\nspeed = 5000\n", "A: the speed must lie within lowSpeed and highSpeed"},
            {"[R\u00E1pido \u2014 \u00FC]\nspeed = 5000\n",
                "R\u00E1pido \u2014 \u00FC: the speed must lie within lowSpeed and highSpeed"},
            {"# only a comment\n", "the set has no option"},
        },
        OptionSetSource::parse);
}

TEST(OptionSetSource, TheSetFileReadsBackInNameOrder)
{
    lumtest::TempDir dir;
    // The names are given in the reverse of their sorted order, so a file written in source order
    // would fail the checks below.
    const auto parsed = OptionSetSource::parse("[beta]\nspeed = 300\n[Alpha]\nspeechSpeed = 4\n");
    ASSERT_EQ(firstProblem(parsed.problems), "");
    const std::string bytes = OptionSetSource::encodeSetFile(parsed.options);
    // The file is nothing but records of a fixed size, one for each option, with no header or
    // trailer.
    EXPECT_EQ(bytes.size(), 2 * kPCRecSize);
    dir.write("sets/# Built In.db", bytes);

    // The callable captures dir by reference, which works because dir is declared first and so
    // outlives the option files.
    const CustomOptionsFiles files([&] { return dir.path() + "/sets/"; }, [](OptRec&) {});
    const CustomOptionsFilesList list(files, "# Built In");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.stringAtIndex(0), "Alpha");
    EXPECT_EQ(list.optionFileRecFromIndex(0)->options.speechSpeed, 4);
    EXPECT_EQ(list.optionFileRecFromIndex(1)->options.speed, 300);
    // The file holds them in that order too, as a rewrite by the program would.
    EXPECT_EQ(decodePCRec(bytes.substr(0, kPCRecSize)).name.text(), platform::MacRomanText("Alpha"));
}

TEST(DrillSetSource, SessionsTakeTheirNamesAndSpeedRules)
{
    // The optionSet line stands before the first drill and holds for the sessions of both drills.
    // The four sessions use one speed rule each, and one of them also sets a speech speed.
    const auto parsed = DrillSetSource::parse("optionSet = # Options\n"
                                              "[2 - Second]\n"
                                              "session = # Texts | One | Fast | base 1.5\n"
                                              "session = # Texts | Two | Fast | goal 0.9 | speech 14\n"
                                              "[1 - first]\n"
                                              "session = # Texts | Three | Slow | between 40\n"
                                              "session = # Texts | Four | Slow | explicit 20 cps\n");
    ASSERT_EQ(firstProblem(parsed.problems), "");
    ASSERT_EQ(parsed.drills.size(), 2u);
    // The parser keeps the order of the source, so "2 - Second" is still first here. Sorting
    // happens when the file is encoded.
    const DrillEntry& second = parsed.drills[0];
    EXPECT_EQ(second.header.name.text().bytes(), "2 - Second");
    EXPECT_EQ(second.header.sessionCount, 2);
    const DrillSessionRec& one = second.sessions[0];
    EXPECT_EQ(one.textSet.text().bytes(), "# Texts");
    EXPECT_EQ(one.textName.text().bytes(), "One");
    EXPECT_EQ(one.optSet.text().bytes(), "# Options");
    EXPECT_EQ(one.optName.text().bytes(), "Fast");
    // The rules turn into codes: base is 0, explicit is 1, goal is 2 and between is 3. Each fills
    // its own field, so "base 1.5" ends up in brsFactor and "goal 0.9" in goalFactor.
    EXPECT_EQ(one.speedType, 0u);
    EXPECT_EQ(one.brsFactor, 1.5);
    EXPECT_EQ(one.speechSpeed, 11); // the drill editor's speech speed for a new session
    EXPECT_EQ(second.sessions[1].speedType, 2u);
    // Comparing doubles exactly works here because nothing is computed: the text 0.9 and the
    // literal 0.9 both give the nearest double.
    EXPECT_EQ(second.sessions[1].goalFactor, 0.9);
    EXPECT_EQ(second.sessions[1].speechSpeed, 14);
    const DrillEntry& first = parsed.drills[1];
    EXPECT_EQ(first.sessions[0].speedType, 3u);
    EXPECT_EQ(first.sessions[0].percentBetween, 40);
    EXPECT_EQ(first.sessions[1].speedType, 1u);
    EXPECT_EQ(first.sessions[1].explicitSpeed, 20);
    // The unit that "cps" stands for; the option sets' words per minute are unit 0.
    EXPECT_EQ(first.sessions[1].unit, 1);

    // The file keeps the drills in the list's order and every session as given.
    std::vector<DrillEntry> read;
    ASSERT_TRUE(DrillSessionFilesList::decodeDrills(DrillSetSource::encodeSetFile(parsed.drills), read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].header.name.text().bytes(), "1 - first");
    // "2 - Second" has moved to index 1, behind "1 - first". Comparing whole sessions also covers
    // the fields that are not named one by one above.
    EXPECT_EQ(read[1].sessions, second.sessions);
}

TEST(DrillSetSource, ReportsEveryLineItCannotUse)
{
    expectFirstProblems(
        {
            {"optionSet = # O\nsession = # T | A | B | base 1\n", "line 2: a session comes before any drill"},
            {"[D]\nsession = # T | A | B | base 1\n", "line 2: a session needs the optionSet named before it"},
            {"optionSet = # O\n[D]\nsession = # T | A | base 1\n",
                "line 3: a session is \"text set | text | option | speed rule\", optionally \"| speech N\""},
            {"optionSet = # O\n[D]\nsession = # T | A | B | base 0\n",
                "line 3: \"base\" takes a factor above 0 and at most 10"},
            {"optionSet = # O\n[D]\nsession = # T | A | B | between 0\n",
                "line 3: \"between\" takes a percent from 1 to 100"},
            {"optionSet = # O\n[D]\nsession = # T | A | B | explicit 300 mph\n",
                "line 3: \"explicit\" takes a speed above 0 and a unit: wpm, cps or cpm"},
            {"optionSet = # O\n[D]\nsession = # T | A | B | faster\n",
                "line 3: \"faster\" is not a speed rule (base F, goal F, between P, explicit N unit)"},
            {"optionSet = # O\n[D]\nsession = # T | A | B | base 1 | speech 21\n",
                "line 3: \"speech 21\" is not \"speech N\" with N from 1 to 20"},
            {"optionSet = # O\n[D]\nsession = # T | a/b | B | base 1\n", "line 3: \"a/b\" cannot be a drill text name"},
            {"optionSet = # O\n[D]\nsession = .. | A | B | base 1\n", "line 3: \"..\" cannot be a drill text set name"},
            {"optionSet = a/b\n", "line 1: \"a/b\" cannot be a set name"},
            {"textSet = # T\n", "line 1: \"textSet\" is not optionSet or session"},
            {"[D]\n[D]\nsession = x\n", "line 2: \"D\" is named twice"},
            {"[D]\n", "D: the drill has no session"},
            {"[Ma\u00F1ana \u201Cuno\u201D]\n", "Ma\u00F1ana \u201Cuno\u201D: the drill has no session"},
            {"", "the set has no drill"},
        },
        DrillSetSource::parse);
}

TEST(TrainingContent, BuildsTheTreeWithHiddenVoiceSetsAndReportsBadSources)
{
    // The content has one good source of each kind, a text with an "@" and an option set whose
    // name is not built in. The bad ones must be reported without keeping the good ones from being
    // built.
    lumtest::TempDir dir;
    dir.write("content/drilltexts/# Texts/One.txt", "Words.\n");
    dir.write("content/drilltexts/# Texts/At.txt", "mail@home\n");
    dir.write("content/options/# Standard Voice Options.txt", "[Voice]\nspeechSpeed = 9\n");
    dir.write("content/options/Mine.txt", "[Voice]\n");
    dir.write("content/drills/# 4 - Fluency With Voice.txt",
        "optionSet = # Standard Voice Options\n[D]\nsession = # Texts | One | Voice | base 1\n");
    // A set folder with no source any more. The build has to remove it, or the catalog would go on
    // listing a set that the content no longer has.
    dir.write("out/DrillText/# Old/Stale.txt", "left from an earlier build");

    const auto problems = TrainingContent::build(dir.file("content"), dir.file("out"));
    ASSERT_EQ(problems.size(), 2u);
    // Looked for inside the message, so that text in front of the file name does not matter. The
    // drill texts' problem comes before that of the option sets.
    EXPECT_NE(problems[0].find("At.txt: holds \"@\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("\"Mine\" is not a built-in set name"), std::string::npos) << problems[1];

    // A reading text's line feed is written as a carriage return, unlike in the image lists, which
    // keep theirs.
    EXPECT_EQ(lumtest::readAll(dir.file("out/DrillText/# Texts/One.txt")), "Words.\r");
    EXPECT_FALSE(platform::fs::exists(dir.file("out/DrillText/# Old")));
    EXPECT_TRUE(platform::fs::isRegularFile(dir.file("out/CustomOptions3/.svo")));
    EXPECT_FALSE(platform::fs::exists(dir.file("out/CustomOptions3/# Standard Voice Options.db")));
    EXPECT_TRUE(platform::fs::isRegularFile(dir.file("out/Drills3/.fwv")));
    // One line for each hidden set, as folder, hidden name, "=" and visible name. The .fvdo line
    // is expected although this content has no such source, so the file lists the known hidden
    // sets and not just those built.
    EXPECT_EQ(lumtest::readAll(dir.file("out/hidden-sets")),
        "CustomOptions3/.fvdo=# Fluency Voice Drill Options.db\n"
        "CustomOptions3/.svo=# Standard Voice Options.db\n"
        "Drills3/.fwv=# 4 - Fluency With Voice.db\n");
}

TEST(TrainingContent, AnImageListKeepsItsLineFeedsAndMustBeReadableAsOne)
{
    lumtest::TempDir dir;
    const std::string list = "/ Dots\n/LUMIVARRO IMAGE FILE\n255, 255, 255\nPictures\\dot.png, 0, 5, 5, 600, 0\n";
    // The same list as above but with CR LF line ends, which must come out as single line feeds.
    dir.write("content/drilltexts/# Pictures/Dots.txt",
        "/ Dots\r\n/LUMIVARRO IMAGE FILE\r\n255, 255, 255\r\n"
        "Pictures\\dot.png, 0, 5, 5, 600, 0\r\n");
    dir.write("content/drilltexts/# Pictures/At.txt", "/ mail@home\n/LUMIVARRO IMAGE FILE\n0,0,0\nat.png,0,1,1,10,0\n");
    // The picture line has four values where the accepted lines have six, so it counts as
    // unreadable.
    dir.write("content/drilltexts/# Pictures/Bad.txt", "/\n/LUMIVARRO IMAGE FILE\n0,0,0\nshort.png,0,5,5\n");
    dir.write("content/drilltexts/# Pictures/Empty.txt", "/\n/LUMIVARRO IMAGE FILE\n0,0,0\n");
    // 300 letters plus the 11 characters of ",0,1,1,10,0" make a line of 311 bytes, over the limit
    // of 300.
    dir.write("content/drilltexts/# Pictures/Long.txt",
        "/\n/LUMIVARRO IMAGE FILE\n0,0,0\n" + std::string(300, 'p') + ",0,1,1,10,0\n");
    // The accented letter is two UTF-8 bytes, c3 and a9, both outside printable ASCII.
    dir.write("content/drilltexts/# Pictures/Wide.txt", "/\n/LUMIVARRO IMAGE FILE\n0,0,0\nb\xc3\xa9.png,0,1,1,10,0\n");
    // The option and drill folders exist but are empty, so the problems counted below come from
    // the image lists alone.
    ASSERT_TRUE(platform::fs::createFolders(dir.file("content/options")));
    ASSERT_TRUE(platform::fs::createFolders(dir.file("content/drills")));

    const auto problems = TrainingContent::build(dir.file("content"), dir.file("out"));
    // "@" is no mark in a list: its readers take it as it is.
    EXPECT_EQ(lumtest::readAll(dir.file("out/DrillText/# Pictures/At.txt")),
        "/ mail@home\n/LUMIVARRO IMAGE FILE\n0,0,0\nat.png,0,1,1,10,0\n");
    EXPECT_EQ(lumtest::readAll(dir.file("out/DrillText/# Pictures/Dots.txt")), list);
    const char* const expected[] = {"Bad.txt: an image list with 1 line(s) it cannot read",
        "Empty.txt: an image list without pictures", "Long.txt: an image list line is longer than 300 bytes",
        "Wide.txt: an image list holds a byte other than printable ASCII"};
    // The sizes must match before the loop, which uses the problems' indexes on the expected
    // array. The messages are compared by position, in the order of the file names, and neither
    // At.txt nor Dots.txt may add one.
    ASSERT_EQ(problems.size(), std::size(expected));
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_NE(problems[i].find(expected[i]), std::string::npos) << problems[i];
    // A list that was reported is not written to the output either.
    EXPECT_FALSE(platform::fs::exists(dir.file("out/DrillText/# Pictures/Bad.txt")));
}
