// The speed dialog's rules: units that never wear a speed down, the three checks of OK in
// their order, clamping, and what OK stores and announces.
#include "reading/options/SpeedOptionsPresenter.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/text/StringTables.h"
#include "reading/FakeSpeech.h"
#include "reading/PostRecorder.h"
#include "reading/engine/ChunkDelays.h"
#include "support/TestSeams.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Field = SpeedOptionsPresenter::Field;

class SpeedOptionsPresenterTest : public testing::Test {
protected:
    void SetUp() override
    {
        seams.useSourceStringTables();
        store.rec.lowSpeed = 100;
        store.rec.highSpeed = 2000;
        store.rec.speed = 250;
        store.rec.unit = 0;
        // A value the dialog does not edit, used to see that OK leaves it to the record.
        store.rec.speechSpeed = 9;
        presenter.initialize();
    }
    // Types a whole entry: the text changes, then editing ends and the limits apply. Tests about
    // unfinished editing call the first step alone.
    void type(Field field, const char* text)
    {
        presenter.textDidChange(field, text);
        presenter.textDidEnd();
    }
    // The three fields in the order low limit, high limit, speed, as the expected lists below give
    // them.
    std::vector<std::int32_t> shown() const
    {
        return {presenter.value(SpeedOptionsPresenter::kLowSpeed), presenter.value(SpeedOptionsPresenter::kHighSpeed),
            presenter.value(SpeedOptionsPresenter::kSpeed)};
    }

    lumtest::TestSeams seams;
    FakeOptionsStore store;
    FakeSpeechPreferences speech;
    platform::NotificationCenter center;
    PostRecorder recorder {center};
    // The presenter is built from the store, the speech preferences and the center, so they have
    // to be declared before it.
    SpeedOptionsPresenter presenter {store, speech, center};
};

TEST_F(SpeedOptionsPresenterTest, SwitchingUnitsBackAndForthKeepsTheSpeedAsTyped)
{
    struct Step {
        int unit;
        std::vector<std::int32_t> shown;
    };
    // Unit 1 divides words per minute by 12 and unit 2 multiplies them by 5. Going from 1 straight
    // to 2 tells the two ways apart: 250 x 5 is 1250, while the shown 20 x 60 would be just 1200.
    const Step steps[] = {
        {1, {8, 166, 20}}, // 250 / 12, truncated
        {0, {100, 2000, 250}}, // from the typed value, not back from 20 CPS
        {2, {500, 10000, 1250}},
        {1, {8, 166, 20}},
        {2, {500, 10000, 1250}},
        {0, {100, 2000, 250}},
    };
    for (const Step& s : steps) {
        presenter.modeMenu(s.unit);
        EXPECT_EQ(shown(), s.shown) << "unit " << s.unit;
    }
}

TEST_F(SpeedOptionsPresenterTest, AValueTypedInOneUnitIsShownConvertedFromThatUnit)
{
    presenter.modeMenu(1);
    // This entry replaces 250 as the typed value, and its unit goes with it. 20 per second becomes
    // 20 x 60 = 1200 per minute, and 20 x 12 = 240 words.
    type(SpeedOptionsPresenter::kSpeed, "20");
    presenter.modeMenu(2);
    EXPECT_EQ(presenter.value(SpeedOptionsPresenter::kSpeed), 1200);
    presenter.modeMenu(0);
    EXPECT_EQ(presenter.value(SpeedOptionsPresenter::kSpeed), 240);
    // The limits were not typed again: they still come from their words per minute.
    EXPECT_EQ(presenter.value(SpeedOptionsPresenter::kLowSpeed), 100);
}

TEST_F(SpeedOptionsPresenterTest, OkStoresTheShownValuesInTheShownUnitAndAnnouncesThem)
{
    presenter.modeMenu(1);
    // OK has to change the record as it now stands; a copy kept from the opening would put 9 back.
    store.rec.speechSpeed = 4; // changed elsewhere while the dialog was open
    ASSERT_TRUE(presenter.ok());
    EXPECT_EQ(store.rec.unit, 1);
    // The record gets what the fields show, so the cut values are stored: 100 / 12 gives 8 and
    // 2000 / 12 gives 166.
    EXPECT_EQ(store.rec.lowSpeed, 8);
    EXPECT_EQ(store.rec.highSpeed, 166);
    EXPECT_EQ(store.rec.speed, 20);
    EXPECT_EQ(store.rec.speechSpeed, 4);
    EXPECT_EQ(store.saves, 1);
    EXPECT_FALSE(presenter.canceled());
    // The unit goes out before the limits and the speed, so that listeners know the unit when the
    // numbers change.
    EXPECT_EQ(recorder.posts,
        (std::vector<std::string> {
            "TargetSpeedUnitNotification=1", "TargetSpeedLimitsNotification", "UpdateTargetSpeedNotification"}));
}

TEST_F(SpeedOptionsPresenterTest, BackInWordsPerMinuteOkStoresTheSpeedAsItWas)
{
    // After two changes of unit the speed must return as 250. Converting back from a shown 20
    // would give 240.
    presenter.modeMenu(1);
    presenter.modeMenu(2);
    presenter.modeMenu(0);
    ASSERT_TRUE(presenter.ok());
    EXPECT_EQ(store.rec.unit, 0);
    EXPECT_EQ(store.rec.speed, 250);
    EXPECT_EQ(store.rec.lowSpeed, 100);
    EXPECT_EQ(store.rec.highSpeed, 2000);
}

TEST_F(SpeedOptionsPresenterTest, OpenedAgainOnWhatOkStoredTheFieldsStartFromTheirTypedValues)
{
    // The record now holds cut numbers, from which the typed ones cannot be worked out. The
    // presenter has to remember them across OK and the next opening.
    presenter.modeMenu(1);
    ASSERT_TRUE(presenter.ok());
    ASSERT_EQ(store.rec.lowSpeed, 8); // 100 WPM, truncated
    ASSERT_EQ(store.rec.highSpeed, 166);

    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*change)(OptRec&);
        std::vector<std::int32_t> inWordsPerMinute;
    };
    // A remembered value counts while the stored number and unit are still those OK wrote. The
    // speed moved to 25 is read as 25 x 12 = 300, and the low limit 9 as 108, with the other
    // fields unaffected. With another unit none of the three fits, so each stored number is
    // divided by 5 and cut.
    const Case cases[] = {
        {"nothing changed since", [](OptRec&) {}, {100, 2000, 250}},
        // The speed bar moved the speed: it is taken as stored; the limits are still as typed.
        {"the speed moved", [](OptRec& rec) { rec.speed = 25; }, {100, 2000, 300}},
        {"a preset set the low limit", [](OptRec& rec) { rec.lowSpeed = 9; }, {108, 2000, 250}},
        {"another unit", [](OptRec& rec) { rec.unit = 2; }, {8 / 5, 166 / 5, 20 / 5}},
    };
    const OptRec afterOk = store.rec;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the record as OK left it, so the change of one case does not reach
        // the next.
        store.rec = afterOk;
        c.change(store.rec);
        presenter.initialize();
        EXPECT_EQ(presenter.currentUnit(), store.rec.unit);
        // Switching to words per minute brings out the difference: a remembered speed gives 250, a
        // converted one 240.
        presenter.modeMenu(0);
        EXPECT_EQ(shown(), c.inWordsPerMinute);
    }

    // OK in words per minute stores the limits as they were first typed.
    store.rec = afterOk;
    // The openings above did not end in OK, so the values remembered from the first OK still hold.
    presenter.initialize();
    presenter.modeMenu(0);
    ASSERT_TRUE(presenter.ok());
    EXPECT_EQ(store.rec.unit, 0);
    EXPECT_EQ(store.rec.lowSpeed, 100);
    EXPECT_EQ(store.rec.highSpeed, 2000);
    EXPECT_EQ(store.rec.speed, 250);
}

TEST_F(SpeedOptionsPresenterTest, WhileSpeechIsOnOkAnnouncesTheSpeechUnit)
{
    // With speech on, the announced unit is 3, although the record stores the chosen 2. The
    // announcement and the record may therefore differ.
    speech.on = true;
    presenter.modeMenu(2);
    ASSERT_TRUE(presenter.ok());
    EXPECT_EQ(store.rec.unit, 2);
    EXPECT_EQ(recorder.posts.front(), "TargetSpeedUnitNotification=3");
}

TEST_F(SpeedOptionsPresenterTest, OkChecksTheLimitsInTheirOrderAndRefusesWithoutStoring)
{
    struct Case {
        const char* low;
        const char* high;
        const char* speed;
        const char* refusal; // nullptr: accepted
    };
    // The low limit must lie below the high one, then the gap must be wide enough: 18 is refused
    // and 19 accepted. Equal limits of 200 fail both, and the first check gives the message. The
    // speed may equal either limit, but 99 and 2001 fall just outside.
    const Case cases[] = {
        {"100", "118", "110", ErrorKeys::kLowerHigherDifferErr},
        {"100", "119", "110", nullptr},
        {"200", "200", "200", ErrorKeys::kLowerThanHigherErr}, // that check comes first
        {"300", "200", "250", ErrorKeys::kLowerThanHigherErr},
        {"100", "2000", "2001", ErrorKeys::kBetweenLowerHigherErr},
        {"100", "2000", "99", ErrorKeys::kBetweenLowerHigherErr},
        {"100", "2000", "100", nullptr},
        {"100", "2000", "2000", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + " " + c.high + " " + c.speed);
        // The presenter and the store serve all cases, so the fields are loaded again and the
        // counters, posts and alerts emptied.
        presenter.initialize();
        store.saves = 0;
        recorder.posts.clear();
        seams.alerts().clear();
        type(SpeedOptionsPresenter::kLowSpeed, c.low);
        type(SpeedOptionsPresenter::kHighSpeed, c.high);
        type(SpeedOptionsPresenter::kSpeed, c.speed);
        const bool done = presenter.ok();
        EXPECT_EQ(done, c.refusal == nullptr);
        if (c.refusal) {
            // Stops the test here if there is not exactly one alert, since the next line reads the
            // first one.
            ASSERT_EQ(seams.alerts().shown().size(), 1U);
            EXPECT_EQ(seams.alerts().shown()[0].text, LumAlert::errorText(c.refusal));
            EXPECT_EQ(store.saves, 0);
            EXPECT_TRUE(recorder.posts.empty());
            // A refused OK leaves the dialog counted as canceled, as nothing was stored.
            EXPECT_TRUE(presenter.canceled());
            // The fields keep what was typed.
            EXPECT_EQ(presenter.value(SpeedOptionsPresenter::kSpeed), std::stoi(c.speed));
        } else {
            EXPECT_TRUE(seams.alerts().shown().empty());
            EXPECT_EQ(store.saves, 1);
            EXPECT_EQ(store.rec.speed, std::stoi(c.speed));
        }
    }
}

TEST_F(SpeedOptionsPresenterTest, FieldsComeWithinOneToMillionLessOneWhenEditingEnds)
{
    // Text without a leading number counts as too low and gives 1. Blanks in front and letters
    // behind are ignored, so " 42x" gives 42. A number too large for 32 bits must end at the upper
    // limit and not wrap around.
    const std::pair<const char*, std::int32_t> cases[] = {{"0", 1}, {"-5", 1}, {"", 1}, {"abc", 1}, {"999999", 999999},
        {"1000000", 999999}, {"123456789012", 999999}, {" 42x", 42}};
    for (const auto& [text, expected] : cases) {
        type(SpeedOptionsPresenter::kHighSpeed, text);
        EXPECT_EQ(presenter.value(SpeedOptionsPresenter::kHighSpeed), expected) << '"' << text << '"';
    }
}

TEST_F(SpeedOptionsPresenterTest, OkClampsFieldsWhoseEditingNeverEnded)
{
    // Editing is never ended for either field, so OK has to limit them itself. The speed of 250
    // then lies between 1 and 999999, and OK goes through.
    presenter.textDidChange(SpeedOptionsPresenter::kHighSpeed, "5000000");
    presenter.textDidChange(SpeedOptionsPresenter::kLowSpeed, "-3");
    ASSERT_TRUE(presenter.ok());
    EXPECT_EQ(store.rec.highSpeed, 999999);
    EXPECT_EQ(store.rec.lowSpeed, 1);
}

TEST_F(SpeedOptionsPresenterTest, SetDefaultsWhileCharactersPerSecondAreShownEndsInWordsPerMinute)
{
    // Starts from an empty record with values that fit characters per second, none of which equal
    // the defaults.
    store.rec = {};
    store.rec.lowSpeed = 10;
    store.rec.highSpeed = 90;
    store.rec.speed = 30;
    store.rec.unit = 1;
    presenter.initialize();
    EXPECT_EQ(presenter.currentUnit(), 1);
    // The defaults are in words per minute, so the unit changes together with the numbers. Taking
    // 100, 2000 and 250 as characters per second would make them twelve times too fast.
    presenter.setDefaults();
    EXPECT_EQ(presenter.currentUnit(), 0);
    EXPECT_EQ(shown(), (std::vector<std::int32_t> {100, 2000, 250}));
    ASSERT_TRUE(presenter.ok());
    EXPECT_EQ(store.rec.unit, 0);
    EXPECT_EQ(store.rec.speed, 250);
}

TEST_F(SpeedOptionsPresenterTest, EquivalentsInWordsPerMinuteAreShownOnlyForTheCharacterUnits)
{
    // In words per minute there is nothing to convert, so the equivalents stay hidden.
    EXPECT_FALSE(presenter.equivalentsShown());
    EXPECT_STREQ(presenter.unitAbbreviation(), "WPM");
    EXPECT_STREQ(presenter.unitDescriptionKey(), "WPM Desc");
    presenter.modeMenu(1);
    EXPECT_TRUE(presenter.equivalentsShown());
    EXPECT_STREQ(presenter.unitAbbreviation(), "CPS");
    EXPECT_STREQ(presenter.unitDescriptionKey(), "CPS Desc");
    // The equivalent is worked out from the number on show, 20 x 12 = 240, and not from the 250
    // behind it. This is the pace that OK would store.
    EXPECT_EQ(presenter.equivalentText(SpeedOptionsPresenter::kSpeed), "= Approx. 240 WPM");
    presenter.textDidChange(SpeedOptionsPresenter::kSpeed, "30"); // followed while typing
    EXPECT_EQ(presenter.equivalentText(SpeedOptionsPresenter::kSpeed), "= Approx. 360 WPM");
    presenter.modeMenu(2);
    EXPECT_STREQ(presenter.unitDescriptionKey(), "CPM Desc");
    // The low limit shows 500 characters per minute here, and 500 / 5 gives 100 without loss.
    EXPECT_EQ(presenter.equivalentText(SpeedOptionsPresenter::kLowSpeed), "= Approx. 100 WPM");
}

TEST_F(SpeedOptionsPresenterTest, TheCharacterUnitsSayWhatThePaceCounts)
{
    // The marks the letter count leaves out, as the pacing counts them.
    std::string uncounted;
    // Runs over the printable ASCII characters after the blank, 33 to 126, and collects those the
    // pacing counts as zero. The text on screen is thus checked against the counting itself and
    // not against a second list.
    for (int c = 33; c < 127; ++c) {
        // The counting takes text, so the single character needs a closing zero.
        const char one[2] = {static_cast<char>(c), 0};
        if (ChunkDelays::getCharCount(one) == 0)
            uncounted += static_cast<char>(c);
    }
    // The blank lies below the loop's range and is checked by itself, as the description names it
    // in words.
    ASSERT_EQ(ChunkDelays::getCharCount(" "), 0);
    for (int unit : {1, 2}) {
        presenter.modeMenu(unit);
        // Fetches the wording shown to the user from the string table, by the key of the current
        // unit.
        const std::string text
            = platform::StringTables::instance().text(DisplayKeys::kTable, presenter.unitDescriptionKey());
        SCOPED_TRACE(text);
        // The marks are read from between this phrase and " do not". Rewording the description
        // means changing these two anchors as well.
        const std::string lead = "blanks and the marks ";
        const auto from = text.find(lead);
        ASSERT_NE(from, std::string::npos);
        const auto to = text.find(" do not", from);
        ASSERT_NE(to, std::string::npos);
        // Drops the blanks that separate the marks, leaving just the marks to compare.
        std::string named;
        for (char c : text.substr(from + lead.size(), to - from - lead.size()))
            if (c != ' ')
                named += c;
        // The text may list the marks in any order. The collected ones are already ascending, so
        // sorting this side makes the two comparable.
        std::sort(named.begin(), named.end());
        EXPECT_EQ(named, uncounted); // both in byte order
        EXPECT_NE(text.find("Letters, digits"), std::string::npos);
    }
}

TEST_F(SpeedOptionsPresenterTest, CancelStoresNothing)
{
    // The typed 700 passed the end of editing, yet stays in the presenter: the record still has
    // 250 after canceling.
    type(SpeedOptionsPresenter::kSpeed, "700");
    presenter.cancel();
    EXPECT_TRUE(presenter.canceled());
    EXPECT_EQ(store.saves, 0);
    EXPECT_EQ(store.rec.speed, 250);
    EXPECT_TRUE(recorder.posts.empty());
}

} // namespace
