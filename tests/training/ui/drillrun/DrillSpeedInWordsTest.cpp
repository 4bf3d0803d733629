// A drill speed in characters as the pre-session dialog, its detail sheet and its manual-speed
// sheet tell it: in words per minute of the session's own drill text, which the paced test
// screen then measures; for a clipboard drill or a text that is not there, with what the
// figure assumes. Real drill texts, option sets and drill runs in a data folder of their own.

#include "training/ui/drillrun/DrillCommands.h"
#include "training/ui/drillrun/DrillSessionInfoDetailPanel.h"
#include "training/ui/drillrun/DrillSessionInfoPanel.h"
#include "training/ui/drillrun/DrillSessionSpeedOverridePanel.h"
#include "training/ui/runner/TimedScreenTestPanel.h"

#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "support/DrillSetFixtures.h"
#include "support/GuiSteps.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"
#include "training/drills/DrillEntry.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/runner/TimedScreenTest.h"
#include "training/ui/ComprehensionTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 22 letters in 6 words; the accented one 21 letters in 5 words (Mac Roman, one byte each).
constexpr const char* kShort = "one two three four five six";
constexpr const char* kAccentedSet = "Caf\xC3\xA9s";
constexpr const char* kAccentedText = "\xC3\xA9t\xC3\xA9 court";
constexpr const char* kAccented = "Les \x8Et\x8Es sont tr\x8Fs chauds.";

DrillSessionRec forcedSession(const char* textSet, const char* textName)
{
    DrillSessionRec s;
    lumtest::putText(s.textSet, platform::utf8ToMacRoman(textSet).value_or(platform::MacRomanText()).bytes());
    lumtest::putText(s.textName, platform::utf8ToMacRoman(textName).value_or(platform::MacRomanText()).bytes());
    lumtest::putText(s.optSet, "Own");
    lumtest::putText(s.optName, "One Word");
    s.speedType = 0; // 1.5 times the base reading speed, in characters
    s.brsFactor = 1.5;
    s.forceToChar = 1;
    return s;
}

DrillSessionRec explicitSession(const char* textSet, const char* textName, std::int32_t speed, std::int32_t unit)
{
    DrillSessionRec s = forcedSession(textSet, textName);
    s.speedType = 1;
    s.forceToChar = 0;
    s.explicitSpeed = speed;
    s.unit = unit;
    return s;
}

DrillEntry drillOf(const std::string& name, std::vector<DrillSessionRec> sessions)
{
    DrillEntry d;
    lumtest::putText(d.header.name, name);
    d.header.sessionCount = static_cast<std::int16_t>(sessions.size());
    d.sessions = std::move(sessions);
    return d;
}

QString labelText(QWidget* dialog, const char* name)
{
    const auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
}

class DrillSpeedInWordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lumtest::layOutDrillDataFolder(mData, "Own"));
        ASSERT_TRUE(DrillFiles::createDrillSet("Texts"));
        ASSERT_TRUE(DrillFiles::saveDrillTextFile("Texts", "Short", platform::MacRomanText(kShort)));
        ASSERT_TRUE(DrillFiles::createDrillSet(kAccentedSet));
        ASSERT_TRUE(DrillFiles::saveDrillTextFile(kAccentedSet, kAccentedText, platform::MacRomanText(kAccented)));
        ASSERT_TRUE(LumAdmin::instance().logSelfScorePercent(90, 250, "Fruit", "Earlier"));
        ASSERT_EQ(LumAdmin::instance().getCurrentBRS(), 250);
    }
    platform::FakeClock& clock() { return mData.seams().clock(); }
    const std::vector<platform::AlertRequest>& alerts() const { return mData.seams().alerts().shown(); }
    void driveScreen(TimedScreenTestPanel* screen)
    {
        for (int step = 0; step < 100000 && screen->runner().running(); ++step) {
            clock().setMicroseconds(*screen->runner().nextWakeMicros());
            screen->myTimer();
        }
    }

    lumtest::TempDataFolder mData;
};

} // namespace

TEST_F(DrillSpeedInWordsTest, ASpeedInCharactersIsToldInTheSessionsOwnWordsAndTheRunMeasuresThem)
{
    DrillCommands commands(nullptr);
    const DrillEntry drill
        = drillOf("Mixed", {forcedSession("Texts", "Short"), explicitSession(kAccentedSet, kAccentedText, 20, 1)});
    std::vector<QString> shown;
    QString detail;
    QString manualSheet;
    QString manualRow;
    std::int32_t measured = 0;

    lumtest::ModalScript script;
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        shown.push_back(labelText(info, "mSpeedTxt"));
        lumtest::savePicture(info, "drills-speed-in-words");
        QTimer::singleShot(0, info, [info] { info->SessionDetailsButton(); });
    });
    script.then<DrillSessionInfoDetailPanel>([&](DrillSessionInfoDetailPanel* sheet) {
        detail = labelText(sheet, "mDetailSpeedTxt");
        lumtest::savePicture(sheet, "drills-speed-in-words-detail");
        sheet->accept();
    });
    script.then<DrillSessionInfoPanel>(
        [&](DrillSessionInfoPanel* info) { QTimer::singleShot(0, info, [info] { info->SetManualSpeedButton(); }); });
    script.then<DrillSessionSpeedOverridePanel>([&](DrillSessionSpeedOverridePanel* sheet) {
        manualSheet = labelText(sheet, "mCPMTxt");
        sheet->reject();
    });
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        info->findChild<QRadioButton*>(QStringLiteral("mSpeedTypeMatrix1"))->click();
        manualRow = labelText(info, "mSpeedTxt");
        info->findChild<QRadioButton*>(QStringLiteral("mSpeedTypeMatrix0"))->click();
        info->BeginDrillButton();
    });
    script.then<TimedScreenTestPanel>([&](TimedScreenTestPanel* screen) {
        QTimer::singleShot(0, screen, [&, screen] {
            driveScreen(screen);
            measured = screen->getWPM();
        });
    });
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        shown.push_back(labelText(info, "mSpeedTxt"));
        info->AbortDrillButton();
    });
    script.start();
    commands.performDrill(drill, "Own Drills", false, 250);

    EXPECT_TRUE(script.finished());
    ASSERT_EQ(shown.size(), 2u);
    // 1.5 times 250 words a minute of 22 letters in 6 words: 1375 characters a minute (five
    // letters a word would have paced 1875, 511 words a minute of this text).
    EXPECT_EQ(shown[0], QStringLiteral("1375 CPM (375 WPM) (speed relative to your personal Base Reading Speed)"));
    EXPECT_EQ(detail, shown[0]) << "the detail sheet tells the same";
    EXPECT_EQ(manualSheet, QStringLiteral("1375 CPM (Approximately 375 WPM)"));
    EXPECT_EQ(manualRow, QStringLiteral("1375 CPM (375 WPM) (speed relative to your personal BRS)"));
    // Six one-word chunks, each cut to a whole millisecond.
    EXPECT_NEAR(measured, 375, 375 * 0.02) << "what the screen measures is what was told";
    // 20 characters a second of 21 letters in 5 words, in a set and text of accented names.
    EXPECT_EQ(shown[1], QStringLiteral("20 CPS (286 WPM) (explicit speed)"));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(DrillSpeedInWordsTest, WithoutTheTextBeforehandTheDialogSaysWhatTheFigureAssumes)
{
    DrillCommands commands(nullptr);
    const DrillEntry drill = drillOf("Mine", {forcedSession("Texts", "Short")});
    const DrillEntry lost = drillOf("Lost", {forcedSession("Texts", "Gone")});
    std::vector<QString> shown;
    QString detail;
    std::size_t alertsWhileShown = 99;

    const QString assumed = QStringLiteral(
        "1875 CPM (375 WPM if words average 5 letters) (speed relative to your personal Base Reading Speed)");
    lumtest::ModalScript script;
    // The clipboard's text is only read when the session begins.
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        shown.push_back(labelText(info, "mSpeedTxt"));
        lumtest::savePicture(info, "drills-speed-assumed");
        QTimer::singleShot(0, info, [info] { info->SessionDetailsButton(); });
    });
    script.then<DrillSessionInfoDetailPanel>([&](DrillSessionInfoDetailPanel* sheet) {
        detail = labelText(sheet, "mDetailSpeedTxt");
        sheet->accept();
    });
    script.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) { info->AbortDrillButton(); });
    script.start();
    QApplication::clipboard()->setText(QStringLiteral("Pasted words of any length whatever"));
    commands.performDrill(drill, "Own Drills", true, 250);
    EXPECT_TRUE(script.finished());

    // The same drill from its drill text again: the clipboard is not remembered.
    lumtest::ModalScript again;
    again.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        shown.push_back(labelText(info, "mSpeedTxt"));
        info->AbortDrillButton();
    });
    // A text that is not there is told of by the run, not by the dialog that looks ahead.
    again.then<DrillSessionInfoPanel>([&](DrillSessionInfoPanel* info) {
        shown.push_back(labelText(info, "mSpeedTxt"));
        alertsWhileShown = alerts().size();
        info->AbortDrillButton();
    });
    again.start();
    commands.performDrill(drill, "Own Drills", false, 250);
    commands.performDrill(lost, "Own Drills", false, 250);
    EXPECT_TRUE(again.finished());

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], assumed);
    EXPECT_EQ(detail, assumed);
    EXPECT_EQ(shown[1], QStringLiteral("1375 CPM (375 WPM) (speed relative to your personal Base Reading Speed)"));
    EXPECT_EQ(shown[2], assumed);
    EXPECT_EQ(alertsWhileShown, 0u);
}

TEST_F(DrillSpeedInWordsTest, ASpokenSessionShowsTheSpeechSpeedOfItsAccentedVoiceOption)
{
    // The option set and option are found by their UTF-8 names, not by the session's stored
    // Mac Roman bytes, which name no set.
    constexpr const char* kVoiceSet = "Voix Caf\xC3\xA9";
    constexpr const char* kVoice = "Lente \xC3\xA9t\xC3\xA9";
    OptRec rec;
    CurrentOptions::instance().getOptions(rec);
    rec.speechSpeed = 13;
    CurrentOptions::instance().setOptions(rec);
    ASSERT_TRUE(lumtest::addCurrentOptionsToSet(kVoice, kVoiceSet));
    DrillSessionRec spoken = forcedSession("Texts", "Short");
    spoken.optSet.setText(platform::utf8ToMacRoman(kVoiceSet).value());
    spoken.optName.setText(platform::utf8ToMacRoman(kVoice).value());

    DrillSessionInfoPanel info;
    info.initialize(drillOf("Spoken", {spoken}), 1, "Own Drills", true);
    EXPECT_EQ(labelText(&info, "mSpeedTxt").toStdString(), "13 (Text-To-Speech Speed Setting)");
    EXPECT_TRUE(alerts().empty()) << alerts().front().text;
}
