// The drill set editor and its three small dialogs, driven with QTest: a set opened with its
// tables and pop-ups, a drill added through the name dialog (refusing a taken name), the
// voice option sets with the speech stepper, a "#" set with every editing control disabled,
// Cancel leaving the file as it was and OK writing; the set chooser creating a set; the
// import report; and pictures of each.

#include "training/ui/editors/DrillEditorPanel.h"
#include "training/ui/editors/DrillSetImportConflictPanel.h"
#include "training/ui/editors/NewDrillNamePanel.h"
#include "training/ui/editors/SelectDrillSetPanel.h"

#include "core/control/HiddenVoiceSets.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/PrefKeys.h"
#include "core/ui/sets/CreateSetPanel.h"
#include "platform/files/FileSystem.h"
#include "support/DrillSetFixtures.h"
#include "support/GuiSteps.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/editors/DrillEditorPresenter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>

namespace {

using lumtest::ModalScript;

using lumtest::putText;

// Builds a drill of two sessions, on Alpha/One and Alpha/Two, that differ in text and explicit
// speed: 280 for the first, 281 for the second. Each carries a relative factor and an explicit
// speed whatever its type (0 relative, 1 explicit), so a test can switch the type and still find a
// known value in the other field.
DrillEntry drill(const std::string& name, std::uint32_t type, const std::string& optSet, const std::string& opt)
{
    DrillEntry d;
    putText(d.header.name, name);
    // The header's count has to agree with the number of sessions the loop adds.
    d.header.sessionCount = 2;
    for (int i = 0; i < 2; ++i) {
        DrillSessionRec s;
        putText(s.textSet, "Alpha");
        putText(s.textName, i == 0 ? "One" : "Two");
        putText(s.optSet, optSet);
        putText(s.optName, opt);
        s.speedType = type;
        s.brsFactor = 1.5;
        s.explicitSpeed = 280 + i;
        s.speechSpeedMarker = kSpeechSpeedMarker;
        s.speechSpeed = 10;
        d.sessions.push_back(s);
    }
    return d;
}

// Each test starts from the same small data folder: two text sets, an ordinary and a voice option
// set, an editable drill set "Mine" and a built-in one, "# Given". The editor is left unopened, so
// a test can still add or replace files before showEditor().
class DrillEditorPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* text : {"Alpha/One.txt", "Alpha/Two.txt", "Beta/Three.txt"})
            mData.root().write(std::string("Lumivarro/DrillText/") + text, "text");
        // The order of the names matters: "Fast" is the first option of its set, which is what the
        // editor falls back on when the set is changed.
        writeOptions("Reading Options", {"Fast", "Slow"});
        writeOptions("# Standard Voice Options", {"Voice 1", "Voice 2"});
        // "Basics" has relative speed and an ordinary option set; "Speech" has explicit speed and
        // a voice set. Between them they bring up each group of speed controls.
        writeSet("Mine",
            {drill("Basics", 0, "Reading Options", "Slow"), drill("Speech", 1, "# Standard Voice Options", "Voice 2")});
        writeSet("# Given", {drill("Look only", 1, "Reading Options", "Fast")});
    }
    void writeOptions(const std::string& set, const std::vector<std::string>& names)
    {
        mData.root().write("Lumivarro/CustomOptions3/" + set + ".db", lumtest::optionSetImage(names));
    }
    // Written with the same encoding that the tests decode after OK, so a set goes through the
    // file format in both directions.
    void writeSet(const std::string& set, const std::vector<DrillEntry>& drills)
    {
        mData.root().write("Lumivarro/Drills3/" + set + ".db", DrillSessionFilesList::encodeDrills(drills));
    }
    std::string setFile(const std::string& set) const { return mData.dataFolder() + "Drills3/" + set + ".db"; }
    // The set file has to be in place before this call, since the editor is given only the set's
    // name.
    void showEditor(const std::string& set)
    {
        mEditor.initializeName(set);
        mEditor.show();
        mEditor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mEditor));
    }
    void picture(QWidget& widget, const char* name)
    {
        lumtest::deliverPendingEvents(); // a layout the last action changed is laid out anew first
        EXPECT_TRUE(widget.grab().save(QStringLiteral("/tmp/editors-%1.png").arg(QLatin1String(name))));
    }
    // Preferences backed by a map instead of the real store. The writer takes the value first and
    // the key second, and reading an unknown key yields an empty string. The functions hold the
    // fixture's this pointer, so they must not outlive the test.
    PrefStrings prefs()
    {
        return {[this](const std::string& key) { return mPrefs[key]; },
            [this](const std::string& value, const std::string& key) { mPrefs[key] = value; }};
    }
    // A radio cell answers clicks on its circle and title only, not on the rest of its width.
    static void clickRadio(QRadioButton* radio)
    {
        // Six pixels from the left edge lands on the circle; the default click position is the
        // middle of the widget, which in a wide cell can miss the title.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    static QStringList rows(QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    const std::vector<platform::AlertRequest>& alerts() const { return mData.seams().alerts().shown(); }

    // Declared first and therefore destroyed last, after the preferences and the editor.
    lumtest::TempDataFolder mData;
    std::map<std::string, std::string> mPrefs;
    DrillEditorPanel mEditor;
};

TEST_F(DrillEditorPanelsTest, ShowsTheSetsDrillsSessionsTextsAndOptions)
{
    showEditor("Mine");
    EXPECT_EQ(mEditor.descriptionText()->text(), QStringLiteral("Drill Set: Mine"));
    EXPECT_FALSE(mEditor.readOnlyTxt()->isVisible());
    EXPECT_EQ(rows(mEditor.drillTableView()), (QStringList {QStringLiteral("Basics"), QStringLiteral("Speech")}));
    // Sessions have no names of their own; their rows are numbered from 1.
    EXPECT_EQ(rows(mEditor.sessionTableView()), (QStringList {QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(mEditor.drillTextSetMenu()->currentText(), QStringLiteral("Alpha"));
    EXPECT_EQ(mEditor.drillTextTableView()->currentItem()->text(), QStringLiteral("One"));
    EXPECT_EQ(mEditor.presetOptionsSetMenu()->currentText(), QStringLiteral("Reading Options"));
    EXPECT_EQ(mEditor.presetOptionsTableView()->currentItem()->text(), QStringLiteral("Slow"));
    // Speed type 0 checks row 0 and shows the relative group, while the explicit group stays
    // hidden although the session has an explicit speed as well.
    EXPECT_TRUE(mEditor.targetSpeedRow(0)->isChecked());
    EXPECT_TRUE(mEditor.relativeGroup()->isVisible());
    EXPECT_FALSE(mEditor.explicitGroup()->isVisible());
    EXPECT_EQ(mEditor.relativeMultiplierEdit()->text(), QStringLiteral("1.5"));
    EXPECT_FALSE(mEditor.speechControls()->isVisible());
    EXPECT_TRUE(mEditor.drillRemoveButton()->isEnabled());
    picture(mEditor, "drill-editor");

    // Row 1 is the second session, so the text becomes "Two" and the explicit speed is 280 + 1 =
    // 281.
    mEditor.sessionTableView()->setCurrentRow(1);
    EXPECT_EQ(mEditor.drillTextTableView()->currentItem()->text(), QStringLiteral("Two"));
    clickRadio(mEditor.targetSpeedRow(1));
    EXPECT_TRUE(mEditor.explicitGroup()->isVisible());
    EXPECT_EQ(mEditor.explicitSpeedEdit()->text(), QStringLiteral("281"));
    // The click changes the session held by the presenter at once, without waiting for OK.
    EXPECT_EQ(mEditor.presenter().shownSession()->speedType, 1u);
}

TEST_F(DrillEditorPanelsTest, AVoiceSetShowsTheSpeechSpeedAndTheStepperStopsAtTwenty)
{
    showEditor("Mine");
    // The second drill uses a voice option set, which swaps the speed rows for the speech
    // controls.
    mEditor.drillTableView()->setCurrentRow(1);
    EXPECT_EQ(mEditor.presetOptionsSetMenu()->currentText(), QStringLiteral("# Standard Voice Options"));
    EXPECT_TRUE(mEditor.speechControls()->isVisible());
    EXPECT_FALSE(mEditor.speedControls()->isVisible());
    EXPECT_EQ(mEditor.textToSpeechEdt()->text(), QStringLiteral("10"));
    // Twelve clicks from 10 would reach 22, so the last two must have no effect.
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(mEditor.textToSpeechStepperUp(), Qt::LeftButton);
    EXPECT_EQ(mEditor.textToSpeechEdt()->text(), QStringLiteral("20"));
    picture(mEditor, "drill-editor-speech");
    // Calling the signal runs the editor's handler but does not move the pop-up's own index. Index
    // 1 is right because the set starting with "#" sorts first.
    mEditor.presetOptionsSetMenu()->activated(1); // "Reading Options", as a click on it
    EXPECT_FALSE(mEditor.speechControls()->isVisible());
    EXPECT_TRUE(mEditor.speedControls()->isVisible());
    // The drill's speed type of 1 has survived the time under a voice set, so its explicit group
    // comes back.
    EXPECT_TRUE(mEditor.explicitGroup()->isVisible());
    QTest::mouseClick(mEditor.okButton(), Qt::LeftButton);
    std::vector<DrillEntry> stored;
    ASSERT_TRUE(DrillSessionFilesList::decodeDrills(lumtest::readAll(setFile("Mine")), stored));
    // The stepped speech speed is kept in the file even though the session has left the voice set.
    EXPECT_EQ(stored[1].sessions[0].speechSpeed, 20);
    EXPECT_EQ(stored[1].sessions[0].optSet.text().bytes(), "Reading Options");
    // "Voice 2" does not exist in the new set, so the session now has that set's first option.
    EXPECT_EQ(stored[1].sessions[0].optName.text().bytes(), "Fast");
}

TEST_F(DrillEditorPanelsTest, ADrillIsAddedThroughTheNameDialogWhichRefusesATakenName)
{
    showEditor("Mine");
    ModalScript script;
    script.then<NewDrillNamePanel>([this](NewDrillNamePanel* name) {
        EXPECT_EQ(name->setNameEdit()->text(), QString());
        QTest::keyClicks(name->setNameEdit(), QStringLiteral("Basics"));
        QTest::mouseClick(name->okButton(), Qt::LeftButton);
        EXPECT_TRUE(name->isVisible()); // refused, and still open
        // back() is the latest alert, the one raised by the click just above.
        EXPECT_EQ(alerts().back().text, LumAlert::errorText(ErrorKeys::kUniqueName));
        name->setNameEdit()->selectAll();
        // Drill names are compared with regard to case: "basics" is accepted beside "Basics".
        // Names of drill sets are not, as the chooser's test shows with "MINE".
        QTest::keyClicks(name->setNameEdit(), QStringLiteral("basics"));
        picture(*name, "new-drill-name");
        QTest::mouseClick(name->okButton(), Qt::LeftButton);
    });
    script.start();
    // This click returns only when the name dialog has closed, so the script must already be
    // running.
    QTest::mouseClick(mEditor.drillAddButton(), Qt::LeftButton);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(rows(mEditor.drillTableView()),
        (QStringList {QStringLiteral("Basics"), QStringLiteral("basics"), QStringLiteral("Speech")}));
    // The new drill lands between the two others and becomes the selected one, so the checks that
    // follow look at its session.
    EXPECT_EQ(mEditor.drillTableView()->currentRow(), 1);
    // A new drill begins with a single session, at an explicit speed of 250 WPM.
    EXPECT_EQ(rows(mEditor.sessionTableView()), QStringList {QStringLiteral("1")});
    EXPECT_TRUE(mEditor.explicitGroup()->isVisible());
    EXPECT_EQ(mEditor.explicitSpeedEdit()->text(), QStringLiteral("250"));
    EXPECT_EQ(mEditor.explicitSpeedMenu()->currentText(), QStringLiteral("WPM"));

    const std::string before = lumtest::readAll(setFile("Mine"));
    QTest::mouseClick(mEditor.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(lumtest::readAll(setFile("Mine")), before);
    EXPECT_FALSE(mEditor.isVisible());
}

TEST_F(DrillEditorPanelsTest, ANewSetsFirstDrillUsesTheStandardOptionsWhoseWholeNameShows)
{
    // The built-in option sets as a machine with speech has them: a voice set sorts first.
    namespace stdfs = std::filesystem;
    // Copied over the fixture's own option sets. Overwriting is needed because a file of the same
    // name, such as "# Standard Voice Options.db", may already be there and would make the copy
    // throw.
    stdfs::copy(stdfs::path(LUM_TRAINING_CONTENT_DIR) / "CustomOptions3",
        stdfs::path(mData.dataFolder()) / "CustomOptions3",
        stdfs::copy_options::recursive | stdfs::copy_options::overwrite_existing);
    // Has to follow the copy, so that the voice sets are in the folder, and come before the editor
    // opens and lists them.
    revealHiddenVoiceSets(mData.dataFolder());
    // The two escapes are the UTF-8 bytes of an accented e, so this also takes a name outside
    // ASCII through the file path. The set has no drills at all.
    writeSet("R\xC3\xA9vision", {});
    showEditor("R\xC3\xA9vision");
    QComboBox* sets = mEditor.presetOptionsSetMenu();
    EXPECT_EQ(sets->itemText(0), QStringLiteral("# Fluency Voice Drill Options"));
    // The default is not simply item 0, which is a voice set here. Taking the first one would give
    // a new drill speech controls instead of speed rows.
    EXPECT_EQ(sets->currentText(), QStringLiteral("# Standard Options"));
    EXPECT_EQ(lumtest::clippedItems(sets), std::vector<std::string> {});
    EXPECT_FALSE(mEditor.speechControls()->isVisible());

    ModalScript script;
    script.then<NewDrillNamePanel>([](NewDrillNamePanel* name) {
        QTest::keyClicks(name->setNameEdit(), QStringLiteral("First"));
        QTest::mouseClick(name->okButton(), Qt::LeftButton);
    });
    script.start();
    QTest::mouseClick(mEditor.drillAddButton(), Qt::LeftButton);
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(mEditor.speedControls()->isVisible()) << "a paced session, with its speed rows";
    // Measured again because adding the drill has brought other controls into the layout, which
    // could narrow the pop-up.
    EXPECT_EQ(lumtest::clippedItems(sets), std::vector<std::string> {});
    picture(mEditor, "drill-editor-new-set");
    QTest::mouseClick(mEditor.okButton(), Qt::LeftButton);
    std::vector<DrillEntry> stored;
    ASSERT_TRUE(DrillSessionFilesList::decodeDrills(lumtest::readAll(setFile("R\xC3\xA9vision")), stored));
    // An ASSERT, since the lines below index into the vector.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].sessions[0].optSet.text().bytes(), "# Standard Options");
    EXPECT_EQ(QString::fromLatin1(stored[0].sessions[0].optName.text().c_str()),
        mEditor.presetOptionsTableView()->item(0)->text())
        << "the set's first option";
}

TEST_F(DrillEditorPanelsTest, ATypedSpeedReachesTheFileOnOK)
{
    showEditor("Mine");
    // The explicit speed field is hidden while the session is relative, so the type is switched
    // before anything is typed.
    clickRadio(mEditor.targetSpeedRow(1));
    QLineEdit* speed = mEditor.explicitSpeedEdit();
    speed->setFocus();
    // Without the selection the digits would be added to the 280 already in the field.
    speed->selectAll();
    QTest::keyClicks(speed, QStringLiteral("333"));
    // Emits the signal for the second unit, which the file has to hold as unit 1.
    mEditor.explicitSpeedMenu()->activated(1);
    QTest::mouseClick(mEditor.okButton(), Qt::LeftButton); // the field's editing ends first
    std::vector<DrillEntry> stored;
    ASSERT_TRUE(DrillSessionFilesList::decodeDrills(lumtest::readAll(setFile("Mine")), stored));
    EXPECT_EQ(stored[0].sessions[0].explicitSpeed, 333);
    EXPECT_EQ(stored[0].sessions[0].unit, 1);
    EXPECT_EQ(stored[0].sessions[0].speedType, 1u);
    EXPECT_DOUBLE_EQ(stored[0].sessions[0].brsFactor, 1.5); // shown, not typed in: unchanged
}

TEST_F(DrillEditorPanelsTest, ABuiltInSetOpensWithEveryEditingControlDisabled)
{
    // Read before the editor opens, so the comparison at the end covers opening, looking around
    // and OK.
    const std::string before = lumtest::readAll(setFile("# Given"));
    showEditor("# Given");
    EXPECT_TRUE(mEditor.readOnlyTxt()->isVisible());
    EXPECT_EQ(rows(mEditor.drillTableView()), QStringList {QStringLiteral("Look only")});
    // The element type is spelled out because the controls are of different widget classes, from
    // which a braced list cannot deduce a common type.
    for (QWidget* control : std::initializer_list<QWidget*> {mEditor.drillAddButton(), mEditor.drillDuplicateButton(),
             mEditor.drillRemoveButton(), mEditor.sessionAddButton(), mEditor.sessionRemoveButton(),
             mEditor.targetSpeedRow(0), mEditor.targetSpeedRow(1), mEditor.relativeTimeTxt(),
             mEditor.relativeMultiplierEdit(), mEditor.relativeForceToCharChk(), mEditor.explicitSpeedEdit(),
             mEditor.explicitSpeedMenu(), mEditor.drillTextSetMenu(), mEditor.presetOptionsSetMenu(),
             mEditor.drillTextTableView(), mEditor.presetOptionsTableView()})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // The two lists that only choose what is shown stay usable, so a built-in set can still be
    // browsed.
    EXPECT_TRUE(mEditor.drillTableView()->isEnabled());
    EXPECT_TRUE(mEditor.sessionTableView()->isEnabled());
    mEditor.sessionTableView()->setCurrentRow(1); // still to be looked at
    EXPECT_EQ(mEditor.drillTextTableView()->currentItem()->text(), QStringLiteral("Two"));
    // Moving to another session refreshes the controls, and that must not enable them again.
    EXPECT_FALSE(mEditor.drillRemoveButton()->isEnabled());
    picture(mEditor, "drill-editor-readonly");
    QTest::mouseClick(mEditor.okButton(), Qt::LeftButton);
    // OK is allowed on a built-in set but leaves its file untouched, and it does so without an
    // alert.
    EXPECT_EQ(lumtest::readAll(setFile("# Given")), before);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(DrillEditorPanelsTest, TheChooserOpensOnTheLastSetAndCreatesANewOne)
{
    // Stored in lower case on purpose: the row of "Mine" must be found regardless of case.
    mPrefs[PrefKeys::kLastDrillInEditor] = "mine";
    SelectDrillSetPanel chooser(nullptr, prefs());
    chooser.initialize();
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    EXPECT_EQ(rows(chooser.drillSetTableView()), (QStringList {QStringLiteral("# Given"), QStringLiteral("Mine")}));
    EXPECT_EQ(chooser.drillSetTableView()->currentRow(), 1);
    picture(chooser, "select-drill-set");

    ModalScript script;
    script.then<CreateSetPanel>([this](CreateSetPanel* create) {
        // Differs from "Mine" only in case and still counts as taken.
        QTest::keyClicks(create->setNameEdit(), QStringLiteral("MINE"));
        QTest::mouseClick(create->okButton(), Qt::LeftButton);
    });
    // The refusal is looked at in a second step, because the alert comes up only after the first
    // step's OK has been handled. The script then meets a CreateSetPanel again, and the selection
    // makes sure the new name replaces whatever is in the field.
    script.then<CreateSetPanel>([this](CreateSetPanel* create) {
        EXPECT_EQ(alerts().back().text, LumAlert::errorText(ErrorKeys::kDrillSetExists));
        create->setNameEdit()->selectAll();
        QTest::keyClicks(create->setNameEdit(), QStringLiteral("Fresh"));
        QTest::mouseClick(create->okButton(), Qt::LeftButton);
    });
    script.start();
    QTest::mouseClick(chooser.newSetButton(), Qt::LeftButton);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(rows(chooser.drillSetTableView()),
        (QStringList {QStringLiteral("# Given"), QStringLiteral("Fresh"), QStringLiteral("Mine")}));
    // The new set is listed in its sorted place, but the selection ends up on row 0, not on it.
    // That is why the test picks row 1 itself before OK.
    EXPECT_EQ(chooser.drillSetTableView()->currentRow(), 0);
    // The set's file is there as soon as the set is created, before the chooser is confirmed.
    EXPECT_TRUE(platform::fs::exists(setFile("Fresh")));

    chooser.drillSetTableView()->setCurrentRow(1);
    QTest::mouseClick(chooser.okButton(), Qt::LeftButton);
    EXPECT_FALSE(chooser.cancel());
    EXPECT_EQ(chooser.getDrillSetName(), "Fresh");
    // OK also remembers the choice, replacing the "mine" the test began with.
    EXPECT_EQ(mPrefs[PrefKeys::kLastDrillInEditor], "Fresh");
}

TEST_F(DrillEditorPanelsTest, TheImportReportGoesOnWithDoneAndStopsWithCancelOrEscape)
{
    DrillSetImportConflictPanel panel;
    // The report arrives with carriage returns between its lines; the view has to show them as
    // line breaks, hence the newlines expected below.
    panel.initializeBuf(
        "Custom option sets that will be replaced:\r    Reading Options\rDrill text sets:\r    Alpha\r");
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_EQ(panel.textView()->toPlainText(),
        QStringLiteral(
            "Custom option sets that will be replaced:\n    Reading Options\nDrill text sets:\n    Alpha\n"));
    EXPECT_EQ(panel.textView()->font().pointSize(), 16);
    picture(panel, "import-conflict");
    QTest::mouseClick(panel.doneButton(), Qt::LeftButton);
    EXPECT_FALSE(panel.canceled());
    // The same panel is used again, so each initializeBuf() has to start from a clean state.
    panel.initializeBuf("again");
    panel.show();
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_TRUE(panel.canceled());
    panel.initializeBuf("again");
    // The Escape above left the flag set; filling the panel again must clear it, or a later Done
    // would look like a cancel.
    EXPECT_FALSE(panel.canceled());
    QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(panel.canceled());
}

} // namespace
