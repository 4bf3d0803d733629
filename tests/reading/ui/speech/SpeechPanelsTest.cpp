// The speech speed and voice dialogs driven with QTest, with a picture of each.

#include "reading/ui/speech/TextToSpeechSpeedPanel.h"
#include "reading/ui/speech/TextToSpeechVoicePanel.h"

#include "core/messages/NotificationNames.h"
#include "core/settings/CurrentPrefs.h"
#include "platform/events/NotificationCenter.h"
#include "reading/settings/OptionsStore.h"
#include "reading/speech/SpeechPreferences.h"
#include "reading/speech/TTS.h"
#include "support/FakeClock.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the speech speed and voice dialogs against in-memory stores, so a test can see both what a
// dialog wrote and how often. The tests click the real widgets through QTest, then compare the
// store, the notification count and the dialog's result. The speed tests share a fixture that
// shows the panel with 6 in the record. The voice tests build their own panel, because one speaks
// through espeak and the other through a synthesiser without voices.
class MemoryOptions final : public OptionsStore {
public:
    void getOptions(OptRec& out) override { out = rec; }
    void setOptions(const OptRec& in) override
    {
        rec = in;
        ++saves;
    }
    OptRec rec {};
    int saves = 0;
};

// The voice is a pair of creator and id, kept together. Counting the calls of setVoice lets a test
// tell a Reset, which must write nothing, from an OK, which must write once.
class MemoryPrefs final : public SpeechPreferences {
public:
    bool speakingOn() override { return false; }
    void setSpeakingOn(bool) override { }
    void voice(std::uint32_t& c, std::uint32_t& i) override
    {
        c = creator;
        i = voiceId;
    }
    void setVoice(std::uint32_t c, std::uint32_t i) override
    {
        creator = c;
        voiceId = i;
        ++writes;
    }
    std::uint32_t creator = 0;
    std::uint32_t voiceId = 0;
    int writes = 0;
};

class SpeechSpeedPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The panel member is already constructed here, when the record still held zero, so the 6
        // has to be in place before initialize() and show() for the slider to start there.
        options.rec.speechSpeed = 6;
        center.addObserver(this, NotificationNames::kUpdateTargetSpeedNotification,
            [this](const platform::Notification&) { ++updates; });
        panel.initialize();
        panel.show();
    }
    MemoryOptions options;
    platform::NotificationCenter center;
    int updates = 0;
    // Members are built in declaration order, so the options and the center must stay above the
    // panel that receives them.
    TextToSpeechSpeedPanel panel {options, center};
};

TEST_F(SpeechSpeedPanelTest, SliderDrivesTheNumberAndOkStoresIt)
{
    EXPECT_EQ(panel.speechSpeedSlider()->value(), 6);
    EXPECT_EQ(panel.speechSpeedTxt()->text(), QStringLiteral("6"));
    panel.speechSpeedSlider()->setFocus();
    // End takes a slider to its maximum, so the 20 checks the upper limit as well as the number
    // following the slider. One step left then gives 20 - 1 = 19.
    QTest::keyClick(panel.speechSpeedSlider(), Qt::Key_End);
    EXPECT_EQ(panel.speechSpeedTxt()->text(), QStringLiteral("20"));
    QTest::keyClick(panel.speechSpeedSlider(), Qt::Key_Left);
    EXPECT_EQ(panel.speechSpeedTxt()->text(), QStringLiteral("19"));
    panel.grab().save(QStringLiteral("/tmp/speech-speed.png"));
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(options.rec.speechSpeed, 19);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(panel.result(), QDialog::Accepted);
}

TEST_F(SpeechSpeedPanelTest, SetDefaultsShowsElevenAndCancelKeepsTheRecord)
{
    // The default of 11 goes only to the widgets. The record keeps its 6 until OK, which is what
    // Cancel relies on.
    QTest::mouseClick(panel.setDefaultsButton(), Qt::LeftButton);
    EXPECT_EQ(panel.speechSpeedSlider()->value(), 11);
    EXPECT_EQ(panel.speechSpeedTxt()->text(), QStringLiteral("11"));
    QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(options.rec.speechSpeed, 6);
    // Writing the old 6 back would pass the check above, so the count of saves is needed to show
    // that Cancel stores nothing.
    EXPECT_EQ(options.saves, 0);
    EXPECT_EQ(updates, 0);
}

class SpeechVoicePanelTest : public testing::Test {
protected:
    platform::FakeClock clock;
    TTS tts {platform::EspeakSynthesizer::instance(), clock};
    MemoryPrefs prefs;
};

TEST_F(SpeechVoicePanelTest, ListsEspeakVoicesAndStoresTheChoice)
{
    tts.initSpeech();
    TextToSpeechVoicePanel panel(tts, prefs);
    panel.initialize();
    panel.show();
    QComboBox* menu = panel.setNameMenu();
    // Two entries are the least the test can work with, as it later picks one that is not the
    // English voice.
    ASSERT_GT(menu->count(), 1);
    // The stored default names the default English voice.
    std::int32_t creator = 0;
    std::int32_t voiceId = 0;
    CurrentPrefs::getDefaultVoiceCreator(creator, voiceId);
    panel.setVoiceCreator(static_cast<std::uint32_t>(creator), static_cast<std::uint32_t>(voiceId));
    const int english = menu->currentIndex();
    EXPECT_TRUE(menu->currentText().startsWith(QStringLiteral("English"))) << menu->currentText().toStdString();
    EXPECT_TRUE(panel.okButton()->isEnabled());
    panel.grab().save(QStringLiteral("/tmp/speech-voice.png"));

    // Gives an index that differs from the English entry: 1 when English is at 0, otherwise 0. The
    // count checked above makes index 1 valid.
    const int other = english == 0 ? 1 : 0;
    menu->setFocus();
    menu->setCurrentIndex(other);
    // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex, so
    // the test emits it to stand for that choice.
    emit menu->activated(other);
    QTest::mouseClick(panel.resetButton(), Qt::LeftButton);
    EXPECT_EQ(menu->currentIndex(), english);
    EXPECT_EQ(prefs.writes, 0);

    // Reset has put the menu back on English and only the signal is sent this time. The checks
    // below therefore compare the preferences with the speech channel instead of with a voice
    // named here.
    emit menu->activated(other);
    QTest::mouseClick(panel.okButton(), Qt::LeftButton);
    EXPECT_EQ(prefs.writes, 1);
    EXPECT_EQ(prefs.creator, VoiceCatalog::kCreator);
    EXPECT_EQ(tts.voiceCreator(), prefs.creator);
    EXPECT_EQ(tts.voiceId(), prefs.voiceId);
    EXPECT_EQ(panel.result(), QDialog::Accepted);
    tts.initSpeech(); // back to the default voice for the tests that follow
}

TEST_F(SpeechVoicePanelTest, WithoutASynthesiserOkIsDisabledAndCancelLeaves)
{
    // A channel never opened lists the synthesiser's voices all the same; an empty list is
    // what a host without voices gives.
    class NoVoices final : public platform::SpeechSynthesizer {
        bool available() override { return false; }
        std::vector<platform::SpeechVoice> voices() override { return {}; }
        std::string defaultVoiceIdentifier() override { return {}; }
        bool setVoice(const std::string&) override { return false; }
        void setRate(int) override { }
        int sampleRate() override { return 0; }
        bool synthesize(std::string_view, platform::SpeechReceiver&) override { return false; }
    } none;
    // The fixture's own channel is bound to espeak, so the empty voice list needs a second one. It
    // shares the clock.
    TTS silent {none, clock};
    TextToSpeechVoicePanel panel(silent, prefs);
    panel.initialize();
    panel.show();
    EXPECT_EQ(panel.setNameMenu()->count(), 0);
    EXPECT_FALSE(panel.okButton()->isEnabled());
    QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(panel.result(), QDialog::Rejected);
    EXPECT_EQ(prefs.writes, 0);
}

} // namespace
