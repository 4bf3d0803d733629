// The chunk tool (bench/ChunkDump --test-view) cuts a drill text as the paced screen shows it
// when a drill runs it: every chunk's lines and place in the text, over a Mac Roman drill text
// whose bytes would also read as UTF-8 ("√©" is the two bytes of "é" in UTF-8). The tool must
// read the text as the drill does, not by what its bytes look like.

#include "training/ui/drillrun/DrillCommands.h"
#include "training/ui/drillrun/DrillSessionInfoPanel.h"
#include "training/ui/runner/TimedScreenTestPanel.h"

#include "core/settings/CurrentOptions.h"
#include "core/settings/CurrentPrefs.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/engine/MainViewModel.h"
#include "reading/ui/engine/MainViewTest.h"
#include "support/DrillSetFixtures.h"
#include "support/ModalScript.h"
#include "support/TempDir.h"
#include "training/drills/DrillEntry.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/runner/TimedScreenTest.h"
#include "training/ui/ComprehensionTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kTextSet = "Caf\xC3\xA9";
const std::string kText = "Cr\xC3\xA8me";
// Mac Roman: "Caf√© cr√®me na√Øve, d√©j√† vu. √Ä bient√¥t!" and a second line.
const std::string kMacRomanText
    = "Caf\xC3\xA9 cr\xC3\xA8me na\xC3\xAFve, d\xC3\xA9j\xC3\xA0 vu. \xC3\x80 bient\xC3\xB4t!\r"
      "Ol\xC3\xA9 \xC2\xBF qu\xC3\xA9 tal?";

// One chunk as it was shown: where it begins in the text and its lines, as UTF-8.
struct Chunk {
    long long position = 0;
    std::vector<std::string> lines;
    bool operator==(const Chunk&) const = default;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& out, const Chunk& c)
{
    out << c.position << ":";
    for (const std::string& line : c.lines)
        out << " [" << line << "]";
    return out;
}

[[maybe_unused]] Chunk chunkOnScreen(const MainViewModel& view)
{
    Chunk c {static_cast<long long>(view.getStart()), {}};
    for (std::int32_t i = 0; i < std::min(view.m_nLines, kMaxDisplayLines); ++i) {
        const std::string line = view.m_line[static_cast<std::size_t>(i)].data();
        c.lines.push_back(
            view.textEncoding() == TextEncoding::Utf8 ? line : platform::macRomanToUtf8(platform::MacRomanText(line)));
    }
    return c;
}

class DrillTextChunkToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(lumtest::layOutDrillDataFolder(mData, "Own"));
        ASSERT_TRUE(DrillFiles::createDrillSet(kTextSet));
        ASSERT_TRUE(DrillFiles::saveDrillTextFile(kTextSet, kText, platform::MacRomanText(kMacRomanText)));
        ASSERT_TRUE(platform::isValidUtf8(kMacRomanText)) << "the text's bytes must also read as UTF-8";
        ASSERT_TRUE(LumAdmin::instance().logSelfScorePercent(90, 250, "Fruit", "Earlier"));
    }
    platform::FakeClock& clock() { return mData.seams().clock(); }

    lumtest::TempDataFolder mData;
};

} // namespace

TEST_F(DrillTextChunkToolTest, TheToolCutsAMacRomanDrillTextAsThePacedScreenShowsIt)
{
#ifndef LUM_CHUNK_DUMP
    GTEST_SKIP() << "bench/ChunkDump is built only with LUM_BUILD_BENCH=ON";
#else
    DrillSessionRec session;
    lumtest::putText(session.textSet, platform::utf8ToMacRoman(kTextSet)->bytes());
    lumtest::putText(session.textName, platform::utf8ToMacRoman(kText)->bytes());
    lumtest::putText(session.optSet, "Own");
    lumtest::putText(session.optName, "One Word");
    session.speedType = 0;
    session.brsFactor = 1.0;
    DrillEntry drill;
    lumtest::putText(drill.header.name, "Accents");
    drill.header.sessionCount = 1;
    drill.sessions = {session};

    // The drill as a learner runs it: the runner reads the text and hands it to the screen.
    std::vector<Chunk> shown;
    std::int64_t words = 0;
    int width = 0;
    int height = 0;
    std::int32_t margin = 0;
    DrillCommands commands(nullptr);
    lumtest::ModalScript script;
    script.then<DrillSessionInfoPanel>([](DrillSessionInfoPanel* info) { info->BeginDrillButton(); });
    script.then<TimedScreenTestPanel>([&](TimedScreenTestPanel* screen) {
        QTimer::singleShot(0, screen, [&, screen] {
            MainViewModel& view = screen->mainView()->model();
            width = screen->mainView()->width();
            height = screen->mainView()->height();
            margin = view.getOptions().font.margin;
            for (int step = 0; step < 100000 && screen->runner().running(); ++step) {
                clock().setMicroseconds(*screen->runner().nextWakeMicros());
                screen->myTimer();
                if (screen->runner().countDown() >= 0 || view.m_nLines == 0)
                    continue;
                const Chunk now = chunkOnScreen(view);
                if (shown.empty() || shown.back().position != now.position)
                    shown.push_back(now);
            }
            words = screen->runner().totalWords();
        });
    });
    script.start();
    commands.performDrill(drill, "Own Drills", false, 250);
    ASSERT_TRUE(script.finished());
    ASSERT_EQ(mData.seams().alerts().shown().size(), 0u);
    ASSERT_GT(shown.size(), 5u);

    // The tool over the same file, with the same option, in a view of the screen's size.
    QProcess tool;
    tool.start(QStringLiteral(LUM_CHUNK_DUMP),
        {QStringLiteral("--text"), QString::fromStdString(DrillFiles::textPath(kTextSet, kText)),
            QStringLiteral("--bounds"), QStringLiteral("%1,%2,%3").arg(width).arg(height).arg(margin),
            QStringLiteral("--fixed"), QStringLiteral("8,16"), QStringLiteral("--option-set"),
            QString::fromStdString(mData.dataFolder() + "CustomOptions3"), QStringLiteral("--set"),
            QStringLiteral("Own"), QStringLiteral("--option-name"), QStringLiteral("One Word"),
            QStringLiteral("--test-view")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    std::vector<Chunk> cut;
    std::int64_t toolWords = 0;
    for (const QByteArray& line : tool.readAllStandardOutput().split('\n')) {
        const QJsonObject chunk = QJsonDocument::fromJson(line).object();
        if (!chunk.contains(QStringLiteral("position")))
            continue;
        Chunk c {chunk.value(QStringLiteral("position")).toInteger(), {}};
        for (const QJsonValue& text : chunk.value(QStringLiteral("lines")).toArray())
            c.lines.push_back(text.toString().toStdString());
        toolWords += chunk.value(QStringLiteral("words")).toInt();
        cut.push_back(c);
    }

    EXPECT_EQ(cut, shown);
    EXPECT_EQ(toolWords, words);
    // The screen shows the text as its Mac Roman file holds it.
    EXPECT_EQ(shown.front().lines, (std::vector<std::string> {"Caf\u221A\u00A9 "}));
#endif
}
