/*
 * Runs each course activity on a panel handed in through Panels and returns its result to the
 * caller. The tips, test and game panels are filled, run and hidden here, while the two drill
 * calls are passed on to DrillCommands. The panels are borrowed and not deleted here, so they must
 * outlive this object.
 */
#include "course/ui/mode/CourseActivityDialogs.h"

#include "course/ui/mode/ReadingTipsPanel.h"
#include "games/ui/machine/GameBasePanel.h"
#include "training/ui/drillrun/DrillCommands.h"
#include "training/ui/selftest/TimedReadTestPanel.h"

#include <utility>

CourseActivityDialogs::CourseActivityDialogs(Panels panels)
    : mPanels(std::move(panels))
{
}

void CourseActivityDialogs::showReadingTips(const platform::MacRomanText& text)
{
    // Apart from the game panel, the pointers are used without a check and so must be set before
    // their activity runs.
    ReadingTipsPanel* panel = mPanels.readingTips;
    panel->initializeWithBuffer(text);
    panel->exec();
    panel->hide();
}

bool CourseActivityDialogs::runSelfPacedTest(
    const platform::MacRomanText& story, const std::string& setName, const std::string& storyName)
{
    TimedReadTestPanel* panel = mPanels.selfPacedTest;
    panel->initializeBuf(story, setName, storyName);
    panel->runModal();
    panel->hide();
    // True means that the test was canceled, not that it was completed.
    return panel->canceled();
}

SessionChoice CourseActivityDialogs::sessionDialog(const DrillEntry& drill, int session, const std::string& setName)
{
    return DrillCommands::runSessionDialog(*mPanels.sessionInfo, drill, session, setName);
}

bool CourseActivityDialogs::runSession(const SessionRun& run)
{
    return DrillCommands::runPacedSession(*mPanels.pacedRunner, run);
}

bool CourseActivityDialogs::playGame(
    int game, const platform::MacRomanText& textFile, std::int16_t level, std::int32_t colors)
{
    // An empty source and a game without a panel both end as false, the same result as a game not
    // won.
    GameBasePanel* panel = mPanels.games ? mPanels.games(game) : nullptr;
    if (!panel)
        return false;
    const bool won = panel->playFromCourse(textFile, level, colors);
    panel->hide();
    return won;
}
