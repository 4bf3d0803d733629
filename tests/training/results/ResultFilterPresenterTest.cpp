// The result filter dialog's rules over the logged-on user's real filter file: the three
// arrangements it opens in, the always-match switch, the rows, the clamps of the number
// fields, what OK stores (and that Cancel stores nothing), a stored view outside the rows,
// and the partial names that cannot be stored.

#include "training/results/ResultFilterPresenter.h"

#include "core/MacRomanFields.h"
#include "core/messages/ErrorKeys.h"
#include "core/settings/FilterOptions.h"
#include "core/settings/GlobalOptions.h"
#include "support/ResultsTestSupport.h"
#include "training/results/UserFilterStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using Fields = ResultFilterFields;
using Switch = ResultFilterPresenter::Switch;
using Field = ResultFilterPresenter::Field;

class ResultFilterPresenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The string tables are loaded first, then the user is logged on. The site's rule is
        // changed only after that, so it differs from the defaults already written to Ann's file,
        // and a test can tell which of the two the dialog shows.
        mData.seams().useSourceStringTables();
        lumtest::logOnWithUsers(mData, {"Ann"}); // a new user: the defaults are written
        BrsRec site;
        GlobalOptions::getBRSDefaults(site);
        site.lowSpeed = 30;
        site.highSpeed = 900;
        site.requiredPercent = 80;
        site.bExcludeHighSpeed = 0;
        GlobalOptions::instance().saveBRSValues(site);
    }

    // Stores a filter of the user's own: the view, the switches and names given, and a rule
    // of its own that differs from the site's.
    static void storeOwn(std::int32_t viewOption, bool lowOn = true, bool highOn = false, const char* partSP = nullptr,
        const char* partFS = nullptr)
    {
        // Starts from the stored filter, so whatever is not set below stays as it was. That
        // includes a partial name for which nullptr is passed: its switch goes off and its text
        // remains.
        FilterRec filter;
        FilterOptions::instance().getViewFilterValues(filter);
        filter.viewOption = viewOption;
        filter.alwaysMatchBRS = 0;
        filter.bUsePartialNameSP = partSP ? 1 : 0;
        filter.bUsePartialNameFS = partFS ? 1 : 0;
        if (partSP)
            lumtest::putText(filter.partialNameSP, partSP);
        if (partFS)
            lumtest::putText(filter.partialNameFS, partFS);
        FilterOptions::instance().saveViewFilterValues(filter);
        // The numbers 100, 2000 and 50 differ from the site's 30, 900 and 80, so a field shows at
        // once which rule filled it.
        BrsRec rule;
        rule.bExcludeRepeatCancelled = 1;
        rule.bExcludeLowSpeed = lowOn ? 1 : 0;
        rule.bExcludeHighSpeed = highOn ? 1 : 0;
        rule.bRequirePercent = 0;
        rule.lowSpeed = 100;
        rule.highSpeed = 2000;
        rule.requiredPercent = 50;
        rule.reserved[3] = 77; // kept as stored
        FilterOptions::instance().saveViewSelfPacedValues(rule);
    }
    static FilterRec storedFilter() { return lumtest::storedViewFilter(); }
    static BrsRec storedRule() { return lumtest::storedViewRule(); }
    std::string filterFile() const { return lumtest::filterFileOf(mData, "Ann"); }

    // Declared in the order of need: the data folder first, then the store, then the dialog that
    // works on the store. All three are built before SetUp() logs the user on, so a test has to
    // call initialize() before it reads the fields.
    lumtest::TempDataFolder mData;
    UserFilterStore mStore {UserFilterStore::Pair::View};
    ResultFilterPresenter mDialog {mStore};
};

TEST_F(ResultFilterPresenterTest, ANewFilterOpensOnTheSiteRuleGreyedOut)
{
    // Nothing has been stored for Ann beyond what the logon wrote, so the dialog matches the site.
    // The self-paced group is then visible but cannot be edited.
    mDialog.initialize();
    const Fields& f = mDialog.fields();
    EXPECT_EQ(f.row, Fields::kSelfPaced);
    EXPECT_FALSE(f.rowsEnabled);
    EXPECT_TRUE(f.alwaysMatchBRS);
    EXPECT_TRUE(f.selfPacedShown);
    EXPECT_FALSE(f.selfPacedEnabled);
    EXPECT_FALSE(f.forcedSpeedShown);
    EXPECT_FALSE(f.partialNameSP);
    EXPECT_FALSE(f.lowWordsPerMinuteEnabled || f.highWordsPerMinuteEnabled || f.requiredPercentEnabled
        || f.partialNameSPEnabled);
    // The site's rule, not the defaults the file was made with.
    EXPECT_EQ(f.lowWordsPerMinute, "30");
    EXPECT_EQ(f.highWordsPerMinute, "900");
    EXPECT_EQ(f.requiredPercent, "80");
    EXPECT_FALSE(f.excludeHighSpeeds);
    EXPECT_EQ(f.partialNameSPText, "Level 03");
    EXPECT_EQ(f.partialNameFSText, "Level 03");
    EXPECT_TRUE(f.excludeResultsFS);
}

TEST_F(ResultFilterPresenterTest, OpensInTheArrangementOfTheStoredView)
{
    struct Case {
        std::int32_t viewOption;
        int row;
        bool selfPacedShown;
        bool forcedSpeedShown;
    };
    const Case cases[] = {
        {1, Fields::kAllResults, false, false},
        {2, Fields::kSelfPaced, true, false},
        {3, Fields::kForcedSpeed, false, true},
        // Outside the three rows: the self-paced row, the view of a new filter.
        {0, Fields::kSelfPaced, true, false},
        {7, Fields::kSelfPaced, true, false},
        {-3, Fields::kSelfPaced, true, false},
    };
    // One dialog is initialized again for each view, so an arrangement left over from the previous
    // one would show up here.
    for (const Case& c : cases) {
        // The low-speed limit and the self-paced name are switched on, the high-speed limit and
        // the forced-speed name off, which gives fields in both states to compare.
        storeOwn(c.viewOption, true, false, "Level", nullptr);
        mDialog.initialize();
        const Fields& f = mDialog.fields();
        EXPECT_EQ(f.row, c.row) << c.viewOption;
        EXPECT_EQ(f.selfPacedShown, c.selfPacedShown) << c.viewOption;
        EXPECT_EQ(f.forcedSpeedShown, c.forcedSpeedShown) << c.viewOption;
        // Shown and enabled are separate: the self-paced group stays enabled even in the views
        // that hide it.
        EXPECT_TRUE(f.rowsEnabled && f.selfPacedEnabled) << c.viewOption;
        // Each field is enabled by its own switch.
        EXPECT_TRUE(f.lowWordsPerMinuteEnabled) << c.viewOption;
        EXPECT_FALSE(f.highWordsPerMinuteEnabled) << c.viewOption;
        EXPECT_FALSE(f.requiredPercentEnabled) << c.viewOption;
        EXPECT_TRUE(f.partialNameSP && f.partialNameSPEnabled) << c.viewOption;
        EXPECT_FALSE(f.partialNameFS || f.partialNameFSEnabled) << c.viewOption;
        EXPECT_EQ(f.lowWordsPerMinute, "100") << c.viewOption;
        EXPECT_EQ(f.partialNameSPText, "Level") << c.viewOption;
    }
}

TEST_F(ResultFilterPresenterTest, AViewOutsideTheRowsIsStoredAsTheSelfPacedViewOnOK)
{
    // The view 9 matches no row. The dialog opens on the self-paced row, and OK writes the view of
    // that row, 2, in place of the 9.
    storeOwn(9);
    mDialog.initialize();
    EXPECT_TRUE(mDialog.okButton().close);
    EXPECT_EQ(storedFilter().viewOption, 2);
}

TEST_F(ResultFilterPresenterTest, OKStoresWhatTheDialogShows)
{
    storeOwn(2);
    mDialog.initialize();
    mDialog.radio1Button(Fields::kForcedSpeed);
    mDialog.setSwitch(Switch::ExcludeResultsFS, false);
    mDialog.setSwitch(Switch::PartialNameFS, true);
    EXPECT_TRUE(mDialog.fields().partialNameFSEnabled);
    // The dialog works in UTF-8, where the accented letter takes two bytes. In the stored name it
    // is the single byte 8E.
    mDialog.typeText(Field::PartialNameFS, "Caf\xC3\xA9");
    mDialog.setSwitch(Switch::RequireScorePercent, true);
    mDialog.typeText(Field::RequiredPercent, "65");
    mDialog.setSwitch(Switch::ExcludeLowSpeeds, false); // the field keeps its value, greyed out
    EXPECT_FALSE(mDialog.fields().lowWordsPerMinuteEnabled);
    // The high-speed switch is off in this filter, yet the typed 1800 has to reach the stored
    // rule: a switch decides whether a limit is applied, not whether it is kept.
    mDialog.typeText(Field::HighWordsPerMinute, "1800");
    const auto outcome = mDialog.okButton();
    EXPECT_TRUE(outcome.close);
    EXPECT_FALSE(mDialog.canceled());

    const FilterRec filter = storedFilter();
    EXPECT_EQ(filter.viewOption, 3);
    EXPECT_EQ(filter.excludeRepeatedCanceledFS, 0);
    EXPECT_EQ(filter.alwaysMatchBRS, 0);
    EXPECT_EQ(filter.bUsePartialNameSP, 0);
    EXPECT_EQ(filter.bUsePartialNameFS, 1);
    EXPECT_EQ(filter.partialNameFS.text().bytes(), "Caf\x8E"); // Mac Roman
    const BrsRec rule = storedRule();
    // Not touched in the dialog, so it keeps the value that storeOwn() gave it.
    EXPECT_EQ(rule.bExcludeRepeatCancelled, 1u);
    EXPECT_EQ(rule.bExcludeLowSpeed, 0u);
    EXPECT_EQ(rule.bExcludeHighSpeed, 0u);
    EXPECT_EQ(rule.bRequirePercent, 1u);
    EXPECT_EQ(rule.lowSpeed, 100u); // stored although its field is greyed out
    EXPECT_EQ(rule.highSpeed, 1800u);
    EXPECT_EQ(rule.requiredPercent, 65u);
    EXPECT_EQ(rule.reserved[3], 77u);

    // The forced-speed row was stored as view 3 above; this covers the other two, so that each row
    // is tied to its stored number.
    for (const auto& [row, view] : {std::pair {Fields::kAllResults, 1}, {Fields::kSelfPaced, 2}}) {
        mDialog.initialize();
        mDialog.radio1Button(row);
        ASSERT_TRUE(mDialog.okButton().close);
        EXPECT_EQ(storedFilter().viewOption, view);
    }
}

TEST_F(ResultFilterPresenterTest, OKWithoutChangesStoresTheSameFilterAgain)
{
    // Both speed switches and both names are on, so the stored bytes hold more than defaults.
    storeOwn(2, true, true, "Level 0", "Part");
    const std::string before = filterFile();
    mDialog.initialize();
    EXPECT_TRUE(mDialog.fields().partialNameSP);
    EXPECT_TRUE(mDialog.fields().partialNameSPEnabled);
    ASSERT_TRUE(mDialog.okButton().close);
    // Compares the whole file, which also covers bytes that the dialog has no field for.
    EXPECT_EQ(filterFile(), before);
}

TEST_F(ResultFilterPresenterTest, CancelStoresNothingButStillClampsTheFields)
{
    storeOwn(2);
    const std::string before = filterFile();
    // Makes sure that the file was really read: two empty strings would compare equal at the end
    // and prove nothing.
    ASSERT_EQ(before.size(), FilterOptions::kFileSize);
    mDialog.initialize();
    mDialog.radio1Button(Fields::kAllResults);
    // Comes before the typing, because turning this switch on fills the fields from the site's
    // rule and the stored names, and would replace what was typed.
    mDialog.alwaysMatchBRSButton(true);
    mDialog.typeText(Field::PartialNameSP, "changed");
    mDialog.typeText(Field::RequiredPercent, "150");
    mDialog.cancelButton();
    EXPECT_TRUE(mDialog.canceled());
    // Cancel still runs the limits over the fields: 150 becomes 100 in the dialog, although
    // nothing is written.
    EXPECT_EQ(mDialog.fields().requiredPercent, "100");
    EXPECT_EQ(filterFile(), before);
    FilterOptions::instance().userChanged(); // as read back from the file
    EXPECT_EQ(storedFilter().viewOption, 2);
    EXPECT_EQ(storedFilter().alwaysMatchBRS, 0);
}

TEST_F(ResultFilterPresenterTest, TheNumberFieldsAreHeldToTheirLimitsWhenLeft)
{
    struct Case {
        const char* typed;
        const char* speed; // as the speed fields hold it
        const char* percent;
    };
    // Speeds are held to 1 to 20000 and the percentage to 10 to 100. Each text is read up to the
    // first character that is not part of a number, so " 42 words" is 42, while "abc" and an empty
    // field read as 0 and end at the lower limit. A number too large for an integer has to end at
    // the upper one.
    const Case cases[] = {
        {"0", "1", "10"},
        {"-5", "1", "10"},
        {"5", "5", "10"},
        {"1", "1", "10"},
        {"20000", "20000", "100"},
        {"20001", "20000", "100"},
        {"150", "150", "100"},
        {"99999999999999", "20000", "100"},
        {"abc", "1", "10"},
        {" 42 words", "42", "42"},
        {"+75", "75", "75"},
        {"", "1", "10"},
    };
    storeOwn(2, true, true);
    mDialog.initialize();
    for (const Case& c : cases) {
        for (Field f : {Field::LowWordsPerMinute, Field::HighWordsPerMinute, Field::RequiredPercent})
            mDialog.typeText(f, c.typed);
        // Typing alone leaves the text as it is; the limits are applied when a field is left, and
        // to all three fields at once.
        mDialog.textDidEnd();
        EXPECT_EQ(mDialog.fields().lowWordsPerMinute, c.speed) << c.typed;
        EXPECT_EQ(mDialog.fields().highWordsPerMinute, c.speed) << c.typed;
        EXPECT_EQ(mDialog.fields().requiredPercent, c.percent) << c.typed;
    }
    // A low limit above the high one is the user's choice.
    mDialog.typeText(Field::LowWordsPerMinute, "900");
    mDialog.typeText(Field::HighWordsPerMinute, "300");
    ASSERT_TRUE(mDialog.okButton().close);
    EXPECT_EQ(storedRule().lowSpeed, 900u);
    EXPECT_EQ(storedRule().highSpeed, 300u);
}

TEST_F(ResultFilterPresenterTest, AlwaysMatchStoredStoresTheSiteValuesInTheOwnRuleOnOK)
{
    // Ann's own rule still holds the defaults from the logon at this point. OK copies the site's
    // 30 and 900 into it, so the stored rule agrees with what was shown.
    mDialog.initialize(); // the new filter matches the site
    ASSERT_TRUE(mDialog.okButton().close);
    const BrsRec rule = storedRule();
    EXPECT_EQ(rule.lowSpeed, 30u);
    EXPECT_EQ(rule.highSpeed, 900u);
    EXPECT_EQ(rule.bExcludeHighSpeed, 0u);
    EXPECT_EQ(storedFilter().alwaysMatchBRS, 1);
    EXPECT_EQ(storedFilter().viewOption, 2);
}

TEST_F(ResultFilterPresenterTest, TurningAlwaysMatchOffLeavesTheSiteValuesToEdit)
{
    storeOwn(3);
    // storeOwn() turns the match off, so it is turned on again here. The file then holds view 3
    // and a rule of 100 and 2000, neither of which the dialog may show.
    FilterRec filter = storedFilter();
    filter.alwaysMatchBRS = 1;
    FilterOptions::instance().saveViewFilterValues(filter);
    mDialog.initialize();
    // Confirms the starting point: the site's 30 is shown and not the user's 100.
    ASSERT_EQ(mDialog.fields().lowWordsPerMinute, "30");

    // Only the greying ends. The row stays on self-paced instead of going back to the stored view
    // 3, and the limits stay at the site's values.
    mDialog.alwaysMatchBRSButton(false);
    const Fields& f = mDialog.fields();
    EXPECT_EQ(f.row, Fields::kSelfPaced); // stays
    EXPECT_TRUE(f.rowsEnabled);
    EXPECT_TRUE(f.selfPacedEnabled);
    EXPECT_TRUE(f.selfPacedShown);
    EXPECT_FALSE(f.forcedSpeedShown);
    EXPECT_EQ(f.lowWordsPerMinute, "30"); // not the user's earlier 100
    EXPECT_TRUE(f.lowWordsPerMinuteEnabled);
    EXPECT_FALSE(f.highWordsPerMinuteEnabled); // the site's high-speed switch is off
    mDialog.typeText(Field::LowWordsPerMinute, "45");
    ASSERT_TRUE(mDialog.okButton().close);
    EXPECT_EQ(storedFilter().alwaysMatchBRS, 0);
    EXPECT_EQ(storedRule().lowSpeed, 45u);
    // The site's 900 has replaced the user's 2000, because OK stores every limit that the dialog
    // holds.
    EXPECT_EQ(storedRule().highSpeed, 900u);
}

TEST_F(ResultFilterPresenterTest, TurningAlwaysMatchOnShowsTheSiteRuleOnTheSelfPacedRow)
{
    // Opens on the forced-speed row with the self-paced name switched on, so the switch below has
    // to change the row, the limits and the name field together.
    storeOwn(3, true, false, "Stored");
    mDialog.initialize();
    mDialog.typeText(Field::PartialNameSP, "typed");
    mDialog.alwaysMatchBRSButton(true);
    const Fields& f = mDialog.fields();
    EXPECT_EQ(f.row, Fields::kSelfPaced);
    EXPECT_FALSE(f.rowsEnabled);
    EXPECT_TRUE(f.selfPacedShown);
    EXPECT_FALSE(f.selfPacedEnabled);
    EXPECT_FALSE(f.forcedSpeedShown);
    EXPECT_EQ(f.lowWordsPerMinute, "30");
    EXPECT_EQ(f.partialNameSPText, "Stored"); // the stored text again
    // The name's own switch is on in the stored filter, but matching the site overrides it.
    EXPECT_FALSE(f.partialNameSPEnabled);
    mDialog.radio1Button(Fields::kAllResults); // the rows are disabled
    EXPECT_EQ(mDialog.fields().row, Fields::kSelfPaced);
}

TEST_F(ResultFilterPresenterTest, TheRowsArrangeTheGroupsWithoutTouchingTheFields)
{
    storeOwn(2, true, false);
    mDialog.initialize();
    // A copy and not a reference: fields() gives the live state, which would always compare equal
    // to itself below.
    const Fields opened = mDialog.fields();
    mDialog.radio1Button(Fields::kAllResults);
    EXPECT_FALSE(mDialog.fields().selfPacedShown || mDialog.fields().forcedSpeedShown);
    mDialog.radio1Button(Fields::kForcedSpeed);
    EXPECT_FALSE(mDialog.fields().selfPacedShown);
    EXPECT_TRUE(mDialog.fields().forcedSpeedShown);
    mDialog.radio1Button(Fields::kSelfPaced);
    // Compares the whole set of fields, so a row that changed any value on the way through the
    // other two would be noticed.
    EXPECT_EQ(mDialog.fields(), opened);
}

TEST_F(ResultFilterPresenterTest, APartialNameThatCannotBeStoredIsRefused)
{
    struct Case {
        Field field;
        std::string text;
        // The message expected for a refused name.
        const char* key; // nullptr: stored
        // The character named in the message, in UTF-8; empty when the length is the reason.
        std::string argument;
    };
    // The limit is 254 bytes, counted after the conversion to Mac Roman. 253 letters and an é are
    // 255 bytes as typed but 254 as stored, so they fit; 254 letters and an é make 255 and are
    // refused. A character that Mac Roman does not have is refused whatever the length, and the
    // first such character is handed to the message.
    const Case cases[] = {
        {Field::PartialNameSP, std::string(254, 'a'), nullptr, ""},
        {Field::PartialNameSP, std::string(255, 'a'), ErrorKeys::kPartialNameSPTooLong, ""},
        {Field::PartialNameFS, std::string(253, 'a') + "\xC3\xA9", nullptr, ""}, // é is one Mac Roman byte
        {Field::PartialNameFS, std::string(254, 'a') + "\xC3\xA9", ErrorKeys::kPartialNameFSTooLong, ""},
        {Field::PartialNameSP, "Level \xE6\x97\xA5", ErrorKeys::kPartialNameSPCharacterErr, "\xE6\x97\xA5"},
        {Field::PartialNameFS, "\xF0\x9F\x98\x80 x", ErrorKeys::kPartialNameFSCharacterErr, "\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        // Leaves both name switches off, so these cases also show that a name is checked and
        // stored while its switch is off.
        storeOwn(2);
        const std::string before = filterFile();
        mDialog.initialize();
        mDialog.typeText(c.field, c.text);
        const auto outcome = mDialog.okButton();
        if (!c.key) {
            EXPECT_TRUE(outcome.close) << c.text;
            const FilterRec stored = storedFilter();
            const auto& name = c.field == Field::PartialNameSP ? stored.partialNameSP : stored.partialNameFS;
            // Both accepted names use the full length, so this also shows that nothing was cut
            // off.
            EXPECT_EQ(name.size(), 254u);
            continue;
        }
        EXPECT_FALSE(outcome.close) << c.text;
        EXPECT_EQ(outcome.messageKey, c.key) << c.text;
        EXPECT_EQ(outcome.messageArgument, c.argument) << c.text;
        // The dialog stays open, and the field at fault is named so that the user can be put back
        // into it.
        EXPECT_EQ(outcome.focus, c.field) << c.text;
        // A refusal must come before anything is written, or half of the filter would be stored.
        EXPECT_EQ(filterFile(), before) << c.text;
    }
}

TEST_F(ResultFilterPresenterTest, TheStoredFilterIsClampedOnReading)
{
    FilterRec stored;
    stored.viewOption = 12;
    stored.excludeRepeatedCanceledFS = -7;
    stored.alwaysMatchBRS = 0;
    stored.bUsePartialNameSP = 5;
    // Writes 255 bytes straight into the name, one more than the dialog would accept from typing.
    lumtest::putRawBytes(stored.partialNameSP, std::string(255, 'x'));
    // The view 12 falls back to 2, the switches -7 and 5 become 1, and the name loses its last
    // byte.
    const FilterRec shown = ResultFilterPresenter::clampedFilter(stored);
    EXPECT_EQ(shown.viewOption, 2);
    EXPECT_EQ(shown.excludeRepeatedCanceledFS, 1);
    EXPECT_EQ(shown.bUsePartialNameSP, 1);
    EXPECT_EQ(shown.partialNameSP.size(), ResultFilterPresenter::kMaxPartialName);

    // Stores the record unclamped, so that initialize() itself has to bring the values into range.
    FilterOptions::instance().saveViewFilterValues(stored);
    mDialog.initialize();
    EXPECT_EQ(mDialog.fields().row, Fields::kSelfPaced);
    EXPECT_EQ(mDialog.fields().partialNameSPText.size(), 254u);
    ASSERT_TRUE(mDialog.okButton().close); // a name read from the file is never refused
    // OK writes the clamped values back, and the file no longer holds the -7 and the 5.
    EXPECT_EQ(storedFilter().excludeRepeatedCanceledFS, 1);
    EXPECT_EQ(storedFilter().bUsePartialNameSP, 1);
}

TEST(ResultFilterNumbers, ReadsTheLeadingWholeNumber)
{
    EXPECT_EQ(ResultFilterPresenter::intValue("  12ab"), 12);
    EXPECT_EQ(ResultFilterPresenter::intValue("-40"), -40);
    EXPECT_EQ(ResultFilterPresenter::intValue("x12"), 0);
    // A sign counts only when a digit follows directly; with a blank between them there is no
    // number, and the result is 0.
    EXPECT_EQ(ResultFilterPresenter::intValue("- 4"), 0);
    // The exact value is left open. It has to lie above the highest limit, 20000, so that the
    // clamp ends at the upper bound; a value that wrapped to a negative number would end at the
    // lower one.
    EXPECT_GT(ResultFilterPresenter::intValue("123456789012345678901234567890"), 20000);
}

} // namespace
