// Speech where no sound server runs: espeak-ng speaks into the program's real sound output,
// Qt Multimedia finds no device to play on, and the user is told once per run that speech
// needs a sound server. The test names a server address where nothing listens, so Qt
// Multimedia's PulseAudio connection fails as it does on a desktop without one.

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/events/Clock.h"
#include "platform/qt/SpeechOutput.h"
#include "platform/speech/Speech.h"
#include "reading/speech/TTS.h"
#include "support/TestSeams.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(SpeechWithoutSoundServer, SaysOnceThatSpeechNeedsASoundServerAndStillPacesTheWords)
{
    lumtest::TestSeams seams;
    seams.useSourceStringTables();
    QTemporaryDir nowhere;
    ASSERT_TRUE(nowhere.isValid());
    // Qt Multimedia connects to the server when it is first used in the process.
    const std::string address = "unix:" + nowhere.filePath(QStringLiteral("native")).toStdString();
    ::setenv("PULSE_SERVER", address.c_str(), 1);
    if (platform::SpeechOutput::create())
        GTEST_SKIP() << "Qt Multimedia found a sound output without a sound server on this host.";

    platform::EspeakSynthesizer& synthesizer = platform::EspeakSynthesizer::instance();
    ASSERT_TRUE(synthesizer.available());
    platform::SystemClock clock;
    TTS tts {synthesizer, clock};
    tts.setPlaybackFactory(&platform::SpeechOutput::create);
    tts.initSpeech();
    tts.setSpeed(20);

    const std::string text = "Gulls rode the wind";
    for (int run = 0; run < 3; ++run) {
        tts.setSpeechDone(false);
        tts.startSpeakingWithBuffer(text.data(), static_cast<std::int32_t>(text.size()), TextEncoding::Utf8);
        tts.resetBufferPos();
        // Without sound the words follow the clock, to the last one and the end.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tts.getSpeechDone(); }, 20000)) << "run " << run;
        EXPECT_EQ(tts.getBufferPos(), 15) << "run " << run;
    }
    ASSERT_EQ(seams.alerts().shown().size(), 1U);
    const platform::AlertRequest& alert = seams.alerts().shown().front();
    EXPECT_EQ(alert.text, LumAlert::errorText(ErrorKeys::kSpeechNeedsSoundServer));
    EXPECT_NE(alert.text.find("PulseAudio"), std::string::npos) << alert.text;
    EXPECT_EQ(alert.buttons.size(), 1U);
}

} // namespace
