// The speed, display-mode, burst and fine-tune dialogs driven with QTest, with a picture of
// each in /tmp/options-*.png.

#include "reading/ui/options/BurstOptionsPanel.h"
#include "reading/ui/options/FineTunePanel.h"
#include "reading/ui/options/IntegerField.h"
#include "reading/ui/options/SetDisplayModePanel.h"
#include "reading/ui/options/SpeedOptionsPanel.h"
#include "reading/ui/options/Stepper.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "platform/events/NotificationCenter.h"
#include "reading/FakeSpeech.h"
#include "support/GuiSteps.h"
#include "support/TestSeams.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QValidator>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Shows a dialog as the active window, so that leaving a field ends its editing.
void show(QWidget& panel)
{
    // An inactive window gives its fields no keyboard focus, so typing would have no effect. A
    // failed assertion leaves only this helper, not the calling test.
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
}

// Replaces a field's text as a user would and leaves it with Tab (Return would also press
// the dialog's default button, OK).
void retype(IntegerField* field, const QString& text)
{
    // The Backspace leaves the field empty for a moment, which the validator allows. The new text
    // then goes in key by key, each key passing the validator, while the range is applied only
    // when Tab takes the focus away.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// The panel is declared last because it is built from references to options, speech and center; it
// is therefore also destroyed first, while they still exist.
class SpeedPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        seams.useSourceStringTables();
        options.rec.lowSpeed = 100;
        options.rec.highSpeed = 2000;
        options.rec.speed = 250;
        center.addObserver(this, NotificationNames::kTargetSpeedUnitNotification,
            [this](const platform::Notification& n) { units.push_back(static_cast<int>(n.object.intValue())); });
        panel.initialize();
        show(panel);
    }
    void chooseUnit(int unit)
    {
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is emitted by hand. The menu index is also the unit number stored in the
        // record.
        panel.modeMenu()->setCurrentIndex(unit);
        emit panel.modeMenu()->activated(unit);
    }

    lumtest::TestSeams seams;
    FakeOptionsStore options;
    FakeSpeechPreferences speech;
    platform::NotificationCenter center;
    std::vector<int> units;
    SpeedOptionsPanel panel {options, speech, center};
};

// One CPS stands for 12 WPM and fractions are dropped: 250 / 12 gives 20 and 2000 / 12 gives 166.
// The approximation comes from the shown figure, 20 x 12 = 240. Going back must give 250, so it
// cannot be computed from the 20.
TEST_F(SpeedPanelTest, TheUnitMenuConvertsTheFieldsAndBackInWordsPerMinuteTheSpeedIsUnchanged)
{
    EXPECT_EQ(panel.speedEdit()->text(), QStringLiteral("250"));
    EXPECT_TRUE(panel.descrText(2)->isHidden());
    EXPECT_EQ(panel.unitText(0)->text(), QStringLiteral("WPM"));
    chooseUnit(1);
    EXPECT_EQ(panel.speedEdit()->text(), QStringLiteral("20"));
    EXPECT_EQ(panel.highSpeedEdit()->text(), QStringLiteral("166"));
    EXPECT_EQ(panel.unitText(2)->text(), QStringLiteral("CPS"));
    EXPECT_FALSE(panel.descrText(2)->isHidden());
    EXPECT_EQ(panel.descrText(2)->text(), QStringLiteral("= Approx. 240 WPM"));
    EXPECT_FALSE(panel.modeDescrText()->text().isEmpty());
    panel.grab().save(QStringLiteral("/tmp/options-speed.png"));
    chooseUnit(0);
    EXPECT_EQ(panel.speedEdit()->text(), QStringLiteral("250"));
    EXPECT_TRUE(panel.descrText(2)->isHidden());
}

// Clamping comes first, to 1 and 999999 WPM. Unit 2 then multiplies by 5: low 1 becomes 5 and
// speed 250 becomes 1250. OK stores the shown numbers with their unit and announces that unit
// once; the menu alone posts nothing.
TEST_F(SpeedPanelTest, ATypedFieldIsClampedWhenItsEditingEndsAndOkStoresTheShownUnit)
{
    retype(panel.highSpeedEdit(), QStringLiteral("1000000"));
    EXPECT_EQ(panel.highSpeedEdit()->text(), QStringLiteral("999999"));
    retype(panel.lowSpeedEdit(), QStringLiteral("0"));
    EXPECT_EQ(panel.lowSpeedEdit()->text(), QStringLiteral("1"));
    chooseUnit(2);
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    EXPECT_FALSE(panel.canceled());
    EXPECT_EQ(options.rec.unit, 2);
    EXPECT_EQ(options.rec.lowSpeed, 5);
    EXPECT_EQ(options.rec.highSpeed, 999999); // 999999 x 5 is past the field's limit
    EXPECT_EQ(options.rec.speed, 1250);
    EXPECT_EQ(units, std::vector<int> {2});
}

// The speed 110 lies between the limits, so it is the pair 100 and 118, only 18 apart, that is
// refused. A refusal saves nothing, posts no unit and leaves the typed numbers in place to be
// corrected.
TEST_F(SpeedPanelTest, LimitsThatDoNotFitAreRefusedWithTheirMessageAndTheDialogStaysOpen)
{
    retype(panel.lowSpeedEdit(), QStringLiteral("100"));
    retype(panel.highSpeedEdit(), QStringLiteral("118"));
    retype(panel.speedEdit(), QStringLiteral("110"));
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.isVisible());
    ASSERT_EQ(seams.alerts().shown().size(), 1U);
    EXPECT_EQ(seams.alerts().shown()[0].text, LumAlert::errorText(ErrorKeys::kLowerHigherDifferErr));
    EXPECT_EQ(options.saves, 0);
    EXPECT_EQ(panel.highSpeedEdit()->text(), QStringLiteral("118"));
    EXPECT_TRUE(units.empty());
}

// The unit is changed first so that the defaults have converted numbers to replace. The button
// alters only what the dialog shows: Escape afterwards leaves the store without a save.
TEST_F(SpeedPanelTest, SetDefaultsAndEscape)
{
    chooseUnit(1);
    QTest::mouseClick(panel.setDefaultsButton(), Qt::LeftButton);
    EXPECT_EQ(panel.modeMenu()->currentIndex(), 0);
    EXPECT_EQ(panel.lowSpeedEdit()->text(), QStringLiteral("100"));
    EXPECT_EQ(panel.highSpeedEdit()->text(), QStringLiteral("2000"));
    EXPECT_EQ(panel.speedEdit()->text(), QStringLiteral("250"));
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(panel.canceled());
    EXPECT_EQ(options.saves, 0);
}

// Guards against rounding loss. OK in CPS stores 8 and 166, which convert back to only 96 and 1992
// WPM. The original 100 and 2000 must therefore outlive both the OK and the second initialize(),
// and an OK in WPM must store them again.
TEST_F(SpeedPanelTest, LimitsTypedInWordsPerMinuteComeBackWholeAfterOkInAnotherUnit)
{
    chooseUnit(1);
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    ASSERT_FALSE(panel.canceled());
    EXPECT_EQ(options.rec.unit, 1);
    EXPECT_EQ(options.rec.lowSpeed, 8);
    EXPECT_EQ(options.rec.highSpeed, 166);

    // Opened again: characters per second, and words per minute as they were typed.
    panel.initialize();
    EXPECT_EQ(panel.lowSpeedEdit()->text(), QStringLiteral("8"));
    EXPECT_EQ(panel.descrText(1)->text(), QStringLiteral("= Approx. 1992 WPM")); // what 166 CPS paces
    chooseUnit(0);
    EXPECT_EQ(panel.lowSpeedEdit()->text(), QStringLiteral("100"));
    EXPECT_EQ(panel.highSpeedEdit()->text(), QStringLiteral("2000"));
    EXPECT_EQ(panel.speedEdit()->text(), QStringLiteral("250"));
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(options.rec.unit, 0);
    EXPECT_EQ(options.rec.lowSpeed, 100);
    EXPECT_EQ(options.rec.highSpeed, 2000);
}

TEST(OptionDialogNumberFields, TakeDigitsOnlyAndNoSign)
{
    lumtest::TestSeams seams;
    seams.useSourceStringTables();
    FakeOptionsStore options;
    options.rec.lowSpeed = 100;
    options.rec.highSpeed = 2000;
    options.rec.speed = 250;
    options.rec.displayMode = {0, 0, 3, 0};
    // Seven numbers, then seven switches. All switches but the first are on, so that delayEdit(2),
    // typed into below, is enabled.
    options.rec.delay = {400, 8, 400, 400, 400, 400, 400, 0, 1, 1, 1, 1, 1, 1};
    FakeSpeechPreferences speech;
    platform::NotificationCenter center;
    SpeedOptionsPanel speed {options, speech, center};
    SetDisplayModePanel displayMode {options};
    BurstOptionsPanel burst {options, center};
    FineTunePanel fineTune {options, center};
    speed.initialize();
    displayMode.initialize();
    burst.initialize();
    fineTune.initialize();

    // 0x2212 is the Unicode minus sign, a different character from the hyphen on the keyboard.
    const QString refused[] = {QStringLiteral("-5"), QStringLiteral("+5"), QString(QChar(0x2212)) + QStringLiteral("5"),
        QStringLiteral("5-"), QStringLiteral("1e3"), QStringLiteral(" 5")};
    int fields = 0;
    for (QDialog* panel : std::initializer_list<QDialog*> {&speed, &displayMode, &burst, &fineTune}) {
        for (IntegerField* field : panel->findChildren<IntegerField*>()) {
            SCOPED_TRACE(field->objectName().toStdString());
            ++fields;
            for (QString text : refused) {
                int at = 0;
                // Intermediate would not be enough: QLineEdit lets such text in and drops a key
                // only when the result is Invalid.
                EXPECT_EQ(field->validator()->validate(text, at), QValidator::Invalid) << text.toStdString();
            }
            QString digits = QStringLiteral("25");
            int at = 0;
            EXPECT_EQ(field->validator()->validate(digits, at), QValidator::Acceptable);
            QString empty;
            // If empty text were Invalid, a user could not clear a field before typing a new
            // number.
            EXPECT_NE(field->validator()->validate(empty, at), QValidator::Invalid);
        }
    }
    // Three speed fields, one count, one amount and seven fine-tune fields. Without this total, a
    // dialog in which findChildren found nothing would pass unchecked.
    EXPECT_EQ(fields, 3 + 1 + 1 + 7);

    // Typed as a user would: the sign never reaches the field.
    show(fineTune);
    retype(fineTune.delayEdit(2), QStringLiteral("-250"));
    EXPECT_EQ(fineTune.delayEdit(2)->text(), QStringLiteral("250"));
    retype(fineTune.delayEdit(2), QStringLiteral("+300"));
    EXPECT_EQ(fineTune.delayEdit(2)->text(), QStringLiteral("300"));
}

class DisplayModePanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        seams.useSourceStringTables();
        options.rec.displayMode = {0, 0, 3, 0};
        panel.initialize();
        panel.show();
    }
    void clickRow(QListWidget* list, int row)
    {
        // visualItemRect answers in viewport coordinates, so the click has to go to the viewport
        // and not to the list. The row must exist, since item() returns null otherwise.
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }

    lumtest::TestSeams seams;
    FakeOptionsStore options;
    SetDisplayModePanel panel {options};
};

// Choosing another mode refills the options list, here from five rows to four, and selects the
// first. Row 0 is stored as option 6, so a list row is not always the stored number. The hidden
// count still passes its 3 on to the record.
TEST_F(DisplayModePanelTest, APageModeListsItsFourOptionsWithNoHighlightingAndNoCount)
{
    EXPECT_EQ(panel.displayModeOptionsTableView()->count(), 5);
    EXPECT_EQ(panel.countEdit()->text(), QStringLiteral("3"));
    EXPECT_EQ(panel.countText()->text(), QStringLiteral("Words"));
    panel.grab().save(QStringLiteral("/tmp/options-display-mode.png"));
    clickRow(panel.displayModeTableView(), 4);
    QListWidget* options = panel.displayModeOptionsTableView();
    ASSERT_EQ(options->count(), 4);
    EXPECT_EQ(options->item(0)->text(), QStringLiteral("No Highlighting"));
    EXPECT_TRUE(options->item(0)->isSelected());
    EXPECT_TRUE(panel.countEdit()->isHidden());
    EXPECT_TRUE(panel.countStepper()->isHidden());
    EXPECT_TRUE(panel.residualCheck()->isHidden());
    EXPECT_FALSE(panel.displayModeText()->text().isEmpty());
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.canceled());
    EXPECT_EQ(this->options.rec.displayMode, (DisplayModeRec {4, 6, 3, 0}));
}

// The remainder box follows the count: shown at 3, hidden at 1, shown again at 2. The record ends
// as mode 2, option 2, count 2, remainder 1.
TEST_F(DisplayModePanelTest, TheStepperAndTheRemainderSwitch)
{
    clickRow(panel.displayModeTableView(), 2);
    clickRow(panel.displayModeOptionsTableView(), 2); // Whole Line
    EXPECT_EQ(panel.countText()->text(), QStringLiteral("Whole Lines"));
    EXPECT_TRUE(panel.residualCheck()->isHidden() == false); // count 3
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(panel.countStepper()->downButton(), Qt::LeftButton);
    EXPECT_EQ(panel.countEdit()->text(), QStringLiteral("1"));
    EXPECT_TRUE(panel.residualCheck()->isHidden());
    QTest::mouseClick(panel.countStepper()->upButton(), Qt::LeftButton);
    ASSERT_FALSE(panel.residualCheck()->isHidden());
    panel.residualCheck()->click();
    panel.grab().save(QStringLiteral("/tmp/options-display-mode-remainder.png"));
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(options.rec.displayMode, (DisplayModeRec {2, 2, 2, 1}));
}

// With Ctrl, the click on the selected row takes its selection away. There is then no option to
// store, so OK stays disabled until another row is clicked.
TEST_F(DisplayModePanelTest, OkIsOffWhileNoOptionIsSelected)
{
    QListWidget* options = panel.displayModeOptionsTableView();
    const QRect r = options->visualItemRect(options->item(0));
    // Later than a double click's second press could come.
    QTest::mouseClick(
        options->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center(), QApplication::doubleClickInterval() + 10);
    ASSERT_TRUE(options->selectedItems().isEmpty());
    EXPECT_FALSE(panel.okButton()->isEnabled());
    clickRow(options, 1);
    EXPECT_TRUE(panel.okButton()->isEnabled());
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(panel.canceled());
    EXPECT_EQ(this->options.saves, 0);
}

// There is no SetUp because the kinds on offer depend on the display mode: each test fills
// options.rec first and calls initialize() after that.
class BurstPanelTest : public testing::Test {
protected:
    FakeOptionsStore options;
    platform::NotificationCenter center;
    BurstOptionsPanel panel {options, center};
};

// Option 6 is a page's "No Highlighting". The stored kind 1, words, is not available with it, so
// the dialog moves to kind 4 and keeps the amount: {1, 5} is saved as {4, 5}.
TEST_F(BurstPanelTest, WithAPageWithoutHighlightingOnlyFlashesAreOffered)
{
    options.rec.displayMode = {3, 6, 0, 0};
    options.rec.burst = {1, 5};
    panel.initialize();
    panel.show();
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_FALSE(panel.kindButton(kind)->isEnabled()) << kind;
    EXPECT_TRUE(panel.kindButton(4)->isEnabled());
    EXPECT_TRUE(panel.kindButton(4)->isChecked());
    EXPECT_EQ(panel.amountDescrText()->text(), QStringLiteral("Flashes"));
    EXPECT_FALSE(panel.warningText()->isHidden());
    panel.grab().save(QStringLiteral("/tmp/options-bursts-page.png"));
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(options.rec.burst, (BurstRec {4, 5}));
}

// Tries both ends of the range, 1 and 999. The step down then gives 998, so the stepper works from
// the clamped 999 and not from the 1000 typed.
TEST_F(BurstPanelTest, TheAmountIsClampedAndTheKindChosenByItsButton)
{
    int updates = 0;
    center.addObserver(
        this, NotificationNames::kOptionsUpdateNotification, [&](const platform::Notification&) { ++updates; });
    options.rec.displayMode = {0, 0, 1, 0};
    options.rec.burst = {0, 3};
    panel.initialize();
    show(panel);
    EXPECT_TRUE(panel.warningText()->isHidden());
    panel.grab().save(QStringLiteral("/tmp/options-bursts.png"));
    QRadioButton* words = panel.kindButton(1);
    // A radio button answers clicks only on its circle and label, so the middle of a wide one
    // could miss.
    QTest::mouseClick(words, Qt::LeftButton, {}, QPoint(8, words->height() / 2)); // on its circle
    EXPECT_EQ(panel.amountDescrText()->text(), QStringLiteral("Words"));
    retype(panel.amountEdit(), QStringLiteral("0"));
    EXPECT_EQ(panel.amountEdit()->text(), QStringLiteral("1"));
    retype(panel.amountEdit(), QStringLiteral("1000"));
    EXPECT_EQ(panel.amountEdit()->text(), QStringLiteral("999"));
    QTest::mouseClick(panel.amountStepper()->downButton(), Qt::LeftButton);
    EXPECT_EQ(panel.amountEdit()->text(), QStringLiteral("998"));
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(options.rec.burst, (BurstRec {1, 998}));
    EXPECT_EQ(updates, 1);
    // The callback writes to updates, a local of this body, while center lives on in the fixture.
    center.removeObserver(this);
}

// One switch is on at the start, the one behind delayCheck(0). fineTune collects the value of each
// notification, so a test sees both how often it was posted and with what.
class FineTunePanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        options.rec.delay = {400, 8, 400, 400, 400, 400, 400, 0, 1, 0, 0, 0, 0, 0};
        center.addObserver(this, NotificationNames::kFineTuneOnNotification,
            [this](const platform::Notification& n) { fineTune.push_back(n.object.boolValue()); });
        panel.initialize();
        show(panel);
    }
    FakeOptionsStore options;
    platform::NotificationCenter center;
    std::vector<bool> fineTune;
    FineTunePanel panel {options, center};
};

// A delay stays within 100 to 32000 and the word length is at least 5, so 50 becomes 100, 40000
// becomes 32000 and 3 becomes 5. Switching a delay off disables its fields without resetting them:
// the word length 6 is saved although its switch is 0.
TEST_F(FineTunePanelTest, ACheckBoxEnablesItsFieldAndFieldsAreClamped)
{
    EXPECT_TRUE(panel.delayEdit(0)->isEnabled());
    EXPECT_TRUE(panel.wordLengthEdit()->isEnabled());
    EXPECT_FALSE(panel.delayEdit(1)->isEnabled());
    EXPECT_FALSE(panel.delayStepper(1)->isEnabled());
    panel.grab().save(QStringLiteral("/tmp/options-fine-tune.png"));
    panel.delayCheck(1)->click();
    EXPECT_TRUE(panel.delayEdit(1)->isEnabled());
    retype(panel.delayEdit(1), QStringLiteral("50"));
    EXPECT_EQ(panel.delayEdit(1)->text(), QStringLiteral("100"));
    retype(panel.delayEdit(1), QStringLiteral("40000"));
    EXPECT_EQ(panel.delayEdit(1)->text(), QStringLiteral("32000"));
    retype(panel.wordLengthEdit(), QStringLiteral("3"));
    EXPECT_EQ(panel.wordLengthEdit()->text(), QStringLiteral("5"));
    QTest::mouseClick(panel.wordLengthStepper()->upButton(), Qt::LeftButton);
    EXPECT_EQ(panel.wordLengthEdit()->text(), QStringLiteral("6"));
    panel.delayCheck(0)->click();
    EXPECT_FALSE(panel.wordLengthEdit()->isEnabled());
    EXPECT_EQ(panel.wordLengthEdit()->text(), QStringLiteral("6"));
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(options.rec.delay.sentenceDelay, 32000);
    EXPECT_EQ(options.rec.delay.bSentenceDelay, 1);
    EXPECT_EQ(options.rec.delay.bLongWordDelay, 0);
    EXPECT_EQ(options.rec.delay.wordLength, 6);
    EXPECT_EQ(fineTune, std::vector<bool> {true});
}

// Works on real geometry, which is settled only because SetUp has already shown the panel.
TEST_F(FineTunePanelTest, FitsTheSmallestReadingWindowWithEveryControlWhole)
{
    // The reading window is never narrower than 640 points; the dialog opens over it.
    EXPECT_LE(panel.width(), 600);
    // width() leaves out the window frame and frameGeometry() includes it, so a panel 600 wide
    // leaves 40 for the frame.
    EXPECT_LE(panel.frameGeometry().width(), 640);
    std::vector<QWidget*> controls {panel.fixedRateCheck(), panel.wordLengthEdit(), panel.wordLengthStepper(),
        panel.okButton(), panel.cancelButton()};
    for (int d = 0; d < FineTunePanel::kDelayCount; ++d) {
        controls.push_back(panel.delayCheck(d));
        controls.push_back(panel.delayEdit(d));
        controls.push_back(panel.delayStepper(d));
    }
    for (QLabel* label : panel.findChildren<QLabel*>())
        controls.push_back(label);
    // A wrapping label can trade width for lines, so it is measured by the height it needs at its
    // present width; the other controls are measured by their minimum width.
    for (QWidget* w : controls) {
        SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
        EXPECT_TRUE(w->isVisible());
        // A control may sit inside nested widgets, so its corner is first mapped to the panel's
        // own coordinates.
        const QRect inPanel(w->mapTo(&panel, QPoint(0, 0)), w->size());
        EXPECT_TRUE(panel.rect().contains(inPanel)) << inPanel.x() << "," << inPanel.y() << " " << inPanel.width();
        // Texts are not cut: each control has at least the room it asks for.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap())
            EXPECT_GE(w->height(), label->heightForWidth(w->width()));
        else
            EXPECT_GE(w->width(), w->minimumSizeHint().width());
    }
    lumtest::savePicture(&panel, "options-fine-tune-small");
}

// delayCheck(0) is switched off first because a delay that is on would count as fine tuning by
// itself and hide the effect of the fixed rate.
TEST_F(FineTunePanelTest, OnlyTheFixedRateOnCountsAsFineTuning)
{
    panel.delayCheck(0)->click();
    panel.fixedRateCheck()->click();
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(options.rec.delay.bFixed, 1);
    EXPECT_EQ(fineTune, std::vector<bool> {true});
    // Loads the saved record again, with the fixed rate on and the delays off. The next click
    // therefore leaves nothing switched on, which must be announced as false.
    panel.initialize();
    panel.fixedRateCheck()->click();
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(fineTune, (std::vector<bool> {true, false}));
}

} // namespace
