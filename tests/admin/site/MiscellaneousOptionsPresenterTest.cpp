// The rules of the site options dialogs: the daily clamp, forced logons and adding users from
// the logon dialog, the font from the font dialog, the single-user dialog's four switches, and
// stored records out of range opening in range.

#include "admin/site/MiscellaneousOptionsPresenter.h"
#include "core/MacRomanFields.h"
#include "core/settings/GlobalOptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// These tests drive MiscellaneousOptionsPresenter without a window. Each one loads a MiscRec
// through initialize, makes the changes the dialog's controls would make, and reads the outcome
// from record, the font getters or the record an OK call returns. The records start from the
// defaults GlobalOptions supplies, so a test sets just the fields its rule is about. Both sides
// are covered: what initialize repairs in a stored record, and what later edits may change.
MiscRec defaults()
{
    MiscRec rec;
    GlobalOptions::getMiscDefaults(rec);
    return rec;
}

TEST(MiscellaneousOptionsPresenter, DailyNumberIsClampedToOneToTwenty)
{
    // Leading digits count and the rest is dropped, so "12 days" gives 12, while text with no
    // number gives the lower bound 1. The twenty-digit number is too large for 64 bits and must
    // end at 20, not wrap round to some small value.
    const struct {
        const char* text;
        std::int32_t daily;
    } cases[] = {{"0", 1}, {"35", 20}, {"1", 1}, {"20", 20}, {"7", 7}, {"-4", 1}, {"", 1}, {"abc", 1}, {"12 days", 12},
        {"99999999999999999999", 20}};
    for (const auto& c : cases) {
        MiscellaneousOptionsPresenter presenter;
        presenter.initialize(defaults());
        EXPECT_EQ(presenter.textDidEnd(c.text), c.daily) << c.text;
        // OKButton gets the typed text again, not the number textDidEnd returned, so the record
        // must show the clamp as well: "35" is stored as 20.
        EXPECT_EQ(presenter.OKButton(c.text).dailyRecommendedActivities, static_cast<std::uint32_t>(c.daily)) << c.text;
    }
}

TEST(MiscellaneousOptionsPresenter, UntickingForcedLogonClearsAddingFromTheLogonDialog)
{
    MiscellaneousOptionsPresenter presenter;
    MiscRec stored = defaults();
    stored.forceUsersToLogon = 1;
    stored.addUserFromLogonScreen = 1;
    presenter.initialize(stored);
    EXPECT_TRUE(presenter.addUserFromLogonEnabled());

    // Clearing the first switch must zero the dependent field itself and not just disable its
    // control, or OK would store adding users without forced logons.
    presenter.setSwitch(&MiscRec::forceUsersToLogon, false);
    EXPECT_EQ(presenter.record().addUserFromLogonScreen, 0u);
    EXPECT_FALSE(presenter.addUserFromLogonEnabled());
    // While logons are not forced, the switch stays off.
    presenter.setSwitch(&MiscRec::addUserFromLogonScreen, true);
    EXPECT_EQ(presenter.record().addUserFromLogonScreen, 0u);

    // ForceUsersToLogin reaches the same field that setSwitch changed through its member pointer;
    // the saved value of 1 below shows it.
    presenter.ForceUsersToLogin(true);
    EXPECT_TRUE(presenter.addUserFromLogonEnabled());
    EXPECT_EQ(presenter.record().addUserFromLogonScreen, 0u); // ticking again leaves it to the user
    presenter.setSwitch(&MiscRec::addUserFromLogonScreen, true);
    const MiscRec saved = presenter.OKButton("6");
    EXPECT_EQ(saved.forceUsersToLogon, 1u);
    EXPECT_EQ(saved.addUserFromLogonScreen, 1u);
}

TEST(MiscellaneousOptionsPresenter, StoredAddingWithoutForcedLogonOpensCleared)
{
    MiscRec stored = defaults();
    stored.forceUsersToLogon = 0;
    stored.addUserFromLogonScreen = 1;
    MiscellaneousOptionsPresenter presenter;
    presenter.initialize(stored);
    EXPECT_EQ(presenter.record().addUserFromLogonScreen, 0u);
    EXPECT_FALSE(presenter.addUserFromLogonEnabled());
}

TEST(MiscellaneousOptionsPresenter, FontSizeIsCutToWholePointsAndNameToSixtyTwoCharacters)
{
    MiscellaneousOptionsPresenter presenter;
    presenter.initialize(defaults());
    presenter.changeFont("DejaVu Serif", 14.5);
    EXPECT_EQ(presenter.fontSize(), 14);
    EXPECT_EQ(presenter.fontName(), platform::MacRomanText("DejaVu Serif"));

    const std::string longName(80, 'F');
    // 9.99 tells cutting from rounding, which would give 10. The 14.5 above could not, since
    // rounding halves to the even number gives 14 too.
    presenter.changeFont(longName, 9.99);
    EXPECT_EQ(presenter.fontSize(), 9);
    EXPECT_EQ(presenter.fontName().bytes(), std::string(62, 'F'));
    const MiscRec saved = presenter.OKButton("6");
    EXPECT_EQ(saved.fontSize, 9);
    // The 62 characters fill bytes 0 to 61, so the name must be followed by zeros here.
    EXPECT_EQ(lumtest::rawBytes(saved.fontName)[62], '\0');
    EXPECT_EQ(lumtest::rawBytes(saved.fontName)[63], '\0');

    // Characters outside Mac Roman become "?" and count one each.
    presenter.changeFont("Fonte \xC3\xA9t\xE4\xB8\x96", 0.4);
    // 0.4 cut to whole points would be 0, so the size is raised to 1.
    EXPECT_EQ(presenter.fontSize(), 1);
    // The two UTF-8 bytes of the accented letter become the one Mac Roman byte 8E, and the three
    // bytes of the last character become a single "?".
    EXPECT_EQ(presenter.fontName(), platform::MacRomanText("Fonte \x8Et?"));
}

TEST(MiscellaneousOptionsPresenter, SingleUserDialogChangesOnlyItsFourSwitchesAndTheFont)
{
    MiscRec stored = defaults();
    // The four switches start at 0 so that turning each one on is a change the saved record can
    // show.
    stored.lockoutCompStories = 0;
    stored.forceCourseInOrder = 0;
    stored.forceCourseCompletion = 0;
    stored.hideBackToQuizButton = 0;
    stored.dailyRecommendedActivities = 9;
    stored.forceUsersToLogon = 1;
    stored.addUserFromLogonScreen = 1;
    stored.lockoutMenuMode = 1;
    MiscellaneousOptionsPresenter presenter;
    presenter.initialize(stored);
    for (auto field : {&MiscRec::lockoutCompStories, &MiscRec::forceCourseInOrder, &MiscRec::forceCourseCompletion,
             &MiscRec::hideBackToQuizButton})
        presenter.setSwitch(field, true);
    presenter.changeFont("DejaVu Sans", 22.0);

    // Another field changed on disk meanwhile keeps its stored value.
    MiscRec fresh = stored;
    // The presenter still holds 9 from initialize. Getting 3 back shows that veskOKButton builds
    // on the record it is given, not on the one loaded when the dialog opened.
    fresh.dailyRecommendedActivities = 3;
    const MiscRec saved = presenter.veskOKButton(fresh);
    MiscRec expected = fresh;
    expected.lockoutCompStories = expected.forceCourseInOrder = expected.forceCourseCompletion
        = expected.hideBackToQuizButton = 1;
    expected.fontSize = 22;
    lumtest::putText(expected.fontName, "");
    lumtest::putText(expected.fontName, "DejaVu Sans");
    EXPECT_EQ(saved, expected);
}

TEST(MiscellaneousOptionsPresenter, StoredRecordOutOfRangeOpensInRange)
{
    // The daily number goes to the nearer bound, but a font size out of range goes to 18: 288
    // stays, 289 becomes 18 and not 288. 0xFFFFFFFF must give 20; read as a signed number it would
    // be -1 and give 1.
    const struct {
        std::uint32_t daily;
        std::int32_t fontSize;
        std::uint32_t expectDaily;
        std::int32_t expectSize;
    } cases[] = {{0, 0, 1, 18}, {35, -3, 20, 18}, {0xFFFFFFFFu, 100000, 20, 18}, {5, 289, 5, 18}, {20, 288, 20, 288},
        {1, 1, 1, 1}};
    for (const auto& c : cases) {
        MiscRec stored = defaults();
        stored.dailyRecommendedActivities = c.daily;
        stored.fontSize = c.fontSize;
        MiscellaneousOptionsPresenter presenter;
        presenter.initialize(stored);
        EXPECT_EQ(presenter.record().dailyRecommendedActivities, c.expectDaily) << c.daily;
        EXPECT_EQ(presenter.fontSize(), c.expectSize) << c.fontSize;
    }

    // A name that fills its whole field without an end is cut; an empty one is the default's.
    MiscRec stored = defaults();
    lumtest::putRawBytes(stored.fontName, std::string(sizeof stored.fontName, 'N'));
    MiscellaneousOptionsPresenter presenter;
    presenter.initialize(stored);
    EXPECT_EQ(presenter.fontName().bytes(), std::string(62, 'N'));
    // The zero byte in front ends the name at once, so it counts as empty whatever bytes follow it
    // in the field.
    lumtest::putRawBytes(stored.fontName, '\0' + std::string(sizeof stored.fontName - 1, 'N'));
    presenter.initialize(stored);
    EXPECT_EQ(presenter.fontName(), platform::MacRomanText("ArialMT"));
    // Switches hold 0 or 1.
    stored.lockoutMenuMode = 7;
    presenter.initialize(stored);
    EXPECT_EQ(presenter.record().lockoutMenuMode, 1u);
}

} // namespace
