/*
 * Checks alert behaviour without opening a dialog: the fixture's recording presenter stores every
 * request and supplies the pressed button. A test may queue a press, then calls LumAlert and
 * compares the returned answer with the stored text, buttons and style. Button positions in a
 * request count from 0, while the answers of alerts with several buttons count from 1. The last
 * two tests need no fixture, as they compare placeholder formatting and edition strings directly.
 */
#include "core/messages/LumAlert.h"

#include "core/control/LumVersion.h"
#include "core/messages/ErrorKeys.h"
#include "platform/text/StringTables.h"
#include "support/TempDir.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

namespace {

class LumAlertTest : public ::testing::Test {
protected:
    void SetUp() override { mSeams.useSourceStringTables(); }

    lumtest::TestSeams mSeams;
    // Bound to the presenter inside mSeams, so mSeams must stay declared above it: members are
    // initialized in declaration order.
    platform::RecordingAlertPresenter& mPresenter = mSeams.alerts();
};

} // namespace

TEST_F(LumAlertTest, AnswersThePositionOfThePressedButton)
{
    struct Case {
        int type;
        int pressed;
        int answer;
        size_t buttons;
    };
    // Type 0 has a single button and answers 0; the other types answer the pressed position plus
    // one, so pressing 2 in type 3 gives 3.
    const Case cases[] = {
        {0, 0, 0, 1},
        {1, 0, 1, 2},
        {1, 1, 2, 2},
        {2, 0, 1, 3},
        {2, 1, 2, 3},
        {2, 2, 3, 3},
        {3, 0, 1, 3},
        {3, 1, 2, 3},
        {3, 2, 3, 3},
    };
    for (const auto& c : cases) {
        // Emptying the record for every case is what lets the size check below expect exactly one
        // alert.
        mPresenter.clear();
        mPresenter.answerNext(c.pressed);
        EXPECT_EQ(LumAlert::message("Question?", c.type, 1), c.answer) << "type " << c.type;
        ASSERT_EQ(mPresenter.shown().size(), 1u);
        EXPECT_EQ(mPresenter.shown()[0].buttons.size(), c.buttons);
        EXPECT_EQ(mPresenter.shown()[0].text, "Question?");
    }
}

TEST_F(LumAlertTest, ButtonsAndStylesComeFromTheTables)
{
    LumAlert::message("Replace it?", 3, 2);
    // This refers to an entry in the presenter's record, so it is read in full before the next
    // alert is added.
    const auto& request = mPresenter.shown().back();
    auto& tables = platform::StringTables::instance();
    ASSERT_EQ(request.buttons.size(), 3u);
    EXPECT_EQ(request.buttons[0], tables.text(ErrorKeys::kTable, ErrorKeys::kReplace));
    EXPECT_EQ(request.buttons[1], tables.text(ErrorKeys::kTable, ErrorKeys::kDoNotReplace));
    EXPECT_EQ(request.buttons[2], tables.text(ErrorKeys::kTable, ErrorKeys::kReplaceAll));
    EXPECT_NE(request.buttons[2], ErrorKeys::kReplaceAll); // the table has a text for it
    EXPECT_EQ(request.style, platform::AlertStyle::Critical);
    EXPECT_EQ(request.escapeButton, 1); // Escape never means Replace All
    LumAlert::question("Sure?", 1);
    EXPECT_EQ(mPresenter.shown().back().style, platform::AlertStyle::Informational);
}

TEST_F(LumAlertTest, AQuestionMayDefaultToItsSafeAnswer)
{
    // No press is queued here, so the default decides the answer: default answer 2 is stored as
    // button 1 and comes back as 2, while 7 matches no button and falls back to 1.
    EXPECT_EQ(LumAlert::question("Go on?", 1), 1); // unanswered: Return takes the default
    EXPECT_EQ(mPresenter.shown().back().defaultButton, 0);
    EXPECT_EQ(LumAlert::question("Go on without one?", 1, 2), 2);
    EXPECT_EQ(mPresenter.shown().back().defaultButton, 1);
    EXPECT_EQ(mPresenter.shown().back().escapeButton, 1);
    EXPECT_EQ(LumAlert::question("Out of range?", 1, 7), 1);
}

TEST_F(LumAlertTest, DisplayOSErrShowsFixedTextsAndFallsBack)
{
    struct Case {
        std::int16_t err;
        std::string expected;
    };
    const Case cases[] = {
        {-46, "The volume is locked."},
        {-49, "File already open with write permission."},
        {-61, "Write permission error."},
        {-5016, "Server not responding. Please contact your System Administrator."},
        {-5029, "Unknown directory specified. Please contact your System Administrator."},
        {-5031, "The server volume is Read-Only. Please contact your System Administrator."},
    };
    for (const auto& c : cases) {
        LumAlert::displayOSErr(c.err, 0);
        EXPECT_EQ(mPresenter.shown().back().text, c.expected);
        EXPECT_EQ(mPresenter.shown().back().style, platform::AlertStyle::Warning);
    }
    // This text is built from a format: it must contain the version string and keep no unfilled
    // placeholder.
    LumAlert::displayOSErr(-5000, 0);
    const std::string denied = mPresenter.shown().back().text;
    EXPECT_NE(denied.find(LumVersion::lumVersionString()), std::string::npos);
    EXPECT_EQ(denied.find("%@"), std::string::npos);

    // With two codes given, the shown text is that of the second, -43; the check for a non-empty
    // text keeps two empty strings from passing as a match.
    LumAlert::displayOSErr(-36, -43);
    EXPECT_EQ(mPresenter.shown().back().text, LumAlert::textForErrorCode(-43));
    EXPECT_NE(mPresenter.shown().back().text, "");
}

TEST(LumAlertFormat, ReplacesEachPlaceholderInOrder)
{
    // A lone percent sign stays as it is, and a placeholder with no string left becomes empty,
    // which leaves the trailing space in "only ".
    EXPECT_EQ(formatWithStrings("%@ and %@", {"one", "two"}), "one and two");
    EXPECT_EQ(formatWithStrings("100%@ %", {"x"}), "100x %");
    EXPECT_EQ(formatWithStrings("%@ %@", {"only"}), "only ");
}

TEST(LumVersionTable, EditionsHaveTheirStrings)
{
    // Only this check follows the edition being built; the calls below name their edition by
    // number.
    EXPECT_EQ(LumVersion::lumVersion(), LUM_EDITION);
    EXPECT_EQ(LumVersion::lumVersionString(1), "Lumivarro Vesk");
    EXPECT_EQ(LumVersion::lumVersionString(2), "Lumivarro Vesk Tolvane");
    EXPECT_EQ(LumVersion::lumVersionString(3), "Lumivarro Quarn");
    EXPECT_EQ(LumVersion::lumVersionString(4), "Lumivarro Quarn Corvale");
    EXPECT_EQ(LumVersion::lumEditionString(1), "Not Used");
    EXPECT_EQ(LumVersion::lumEditionString(3), "Quarn Edition");
    EXPECT_EQ(LumVersion::lumEditionString(4), "Quarn Corvale Edition");
}
