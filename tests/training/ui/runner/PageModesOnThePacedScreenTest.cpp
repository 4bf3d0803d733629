// Every built-in drill session that shows a page runs on the paced test screen as a learner
// meets it: the real drill sets, option sets and drill texts in a data folder, the screen at
// the size its options give it, each display line inside the view and the text from its start.

#include "training/ui/runner/TimedScreenTestPanel.h"

#include "core/control/HiddenVoiceSets.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/records/OptionFileRec.h"
#include "core/settings/CurrentPrefs.h"
#include "core/users/LumAdmin.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/engine/MainViewModel.h"
#include "reading/ui/engine/MainViewTest.h"
#include "support/TempDir.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drills/DrillSessionSets.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/runner/TimedScreenTest.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kUnformattedPage = 3;
constexpr std::int32_t kFormattedPage = 4;

struct PageSession {
    std::string where; // set, drill and session, for the failure message
    std::string textSet;
    std::string textName;
    OptRec options;
};

class PageModesOnThePacedScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        for (const char* folder : {"CustomOptions3", "DrillText", "Drills3"})
            fs::copy(fs::path(LUM_TRAINING_CONTENT_DIR) / folder, fs::path(mData.dataFolder()) / folder,
                fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        revealHiddenVoiceSets(mData.dataFolder());
        platform::fs::createFolders(mData.dataFolder() + "Users/Ann");
        LumAdmin::instance().setCurrentUserName("Ann");
        ASSERT_TRUE(CurrentPrefs::instance().loadPrefsFileForUser("Ann"));
    }

    // Every session of every drill set whose options show a page of text.
    std::vector<PageSession> pageSessions() const
    {
        std::vector<PageSession> out;
        DrillSessionSets sets;
        for (int s = 0; s < sets.count(); ++s) {
            const std::string set = sets.getStringAtIndex(s);
            DrillSessionFilesList drills(set);
            for (int d = 0; d < drills.count(); ++d) {
                const DrillEntry& drill = *drills.drillAtIndex(d);
                for (std::size_t i = 0; i < drill.sessions.size(); ++i) {
                    const DrillSessionRec& session = drill.sessions[i];
                    OptionFileRec option;
                    // The stores take UTF-8 names; the session keeps Mac Roman ones.
                    if (!CustomOptionsFiles::instance().getOptions(
                            option, sessionName(session.optSet), sessionName(session.optName)))
                        continue;
                    const std::int32_t mode = option.options.displayMode.mode;
                    if (mode != kUnformattedPage && mode != kFormattedPage)
                        continue;
                    out.push_back({set + " / " + platform::macRomanToUtf8(drill.header.name.text()) + " / session "
                            + std::to_string(i + 1) + " (" + sessionName(session.optName) + ")",
                        sessionName(session.textSet), sessionName(session.textName), option.options});
                }
            }
        }
        return out;
    }

    lumtest::TempDataFolder mData;
};

// Runs the count-down and shows chunks until the screen has shown `chunks` of them.
void showChunks(TimedScreenTestPanel& screen, platform::FakeClock& clock, int chunks)
{
    for (int step = 0; step < 100000 && screen.runner().running(); ++step) {
        if (const auto wake = screen.runner().nextWakeMicros())
            clock.setMicroseconds(*wake);
        screen.myTimer();
        if (screen.mainView()->model().m_nLines > 0 && --chunks == 0)
            return;
    }
}

// Every display line of the chunk on the screen, and the page under a highlight, lie inside the
// view; a Formatted Page's column takes the view's width (the built-in texts' paragraphs are
// wider than any screen).
void expectInsideTheView(TimedScreenTestPanel& screen)
{
    MainViewModel& view = screen.mainView()->model();
    const float width = static_cast<float>(screen.mainView()->width());
    for (std::int32_t i = 0; i < view.m_nLines; ++i) {
        const char* line = view.m_line[static_cast<std::size_t>(i)].data();
        EXPECT_GE(view.m_sX, 0.0f) << line;
        EXPECT_LE(view.m_sX + view.stringWidth(line), width + 1.0f) << line;
    }
    for (std::int32_t i = 0; i < view.m_nBackgroundLines; ++i) {
        const char* line = view.m_backgroundLine[static_cast<std::size_t>(i)].data();
        EXPECT_GE(view.marginStart(), 0.0f) << line;
        EXPECT_LE(view.marginStart() + view.stringWidth(line), width + 1.0f) << line;
    }
    if (view.displayMode() == kFormattedPage) {
        EXPECT_GE(static_cast<float>(view.getOptions().font.margin), width - 25.0f) << "a column as wide as the view";
    }
}

void startRun(TimedScreenTestPanel& screen, const PageSession& p)
{
    const std::optional<std::string> text
        = DrillFiles::getDrillTextBySetName(p.textSet, p.textName + DrillFiles::kTextExtension);
    ASSERT_TRUE(text && !text->empty());
    OptRec rec = p.options;
    rec.speed = 300;
    rec.unit = 0;
    screen.initialize();
    screen.setText(*text, TextEncoding::MacRoman);
    screen.setStory(p.textName, false);
    screen.setTestOptions(rec);
    screen.setBanner(false);
    screen.run();
    screen.show();
    QApplication::processEvents();
}

} // namespace

TEST_F(PageModesOnThePacedScreenTest, EveryBuiltInPageSessionKeepsItsLinesInTheViewFromTheTextsStart)
{
    const std::vector<PageSession> sessions = pageSessions();
    std::set<std::int32_t> modes;
    for (const PageSession& p : sessions)
        modes.insert(p.options.displayMode.mode);
    ASSERT_EQ(modes, (std::set<std::int32_t> {kUnformattedPage, kFormattedPage})) << "the built-in drills show pages";

    TimedScreenTestPanel screen;
    for (const PageSession& p : sessions) {
        SCOPED_TRACE(p.where);
        startRun(screen, p);
        for (int chunk = 0; chunk < 3 && screen.runner().running(); ++chunk) {
            showChunks(screen, mData.seams().clock(), 1);
            if (chunk == 0) {
                EXPECT_EQ(screen.mainView()->model().getStart(), 0)
                    << "the first chunk starts at the start of the text";
            }
            expectInsideTheView(screen);
        }
        screen.CancelButton();
        screen.hide();
    }
}

TEST_F(PageModesOnThePacedScreenTest, AFormattedPageFindsItsColumnAgainWhenTheScreenNarrows)
{
    const std::vector<PageSession> sessions = pageSessions();
    const auto formatted = std::find_if(sessions.begin(), sessions.end(),
        [](const PageSession& p) { return p.options.displayMode.mode == kFormattedPage; });
    ASSERT_NE(formatted, sessions.end());
    TimedScreenTestPanel screen;
    startRun(screen, *formatted);
    showChunks(screen, mData.seams().clock(), 2);
    const int wide = screen.mainView()->width();
    screen.resize(screen.width() - 250, screen.height());
    QApplication::processEvents();
    ASSERT_LT(screen.mainView()->width(), wide - 200);
    expectInsideTheView(screen); // the chunk on display, laid out again
    showChunks(screen, mData.seams().clock(), 1);
    expectInsideTheView(screen);
    screen.CancelButton();
}
