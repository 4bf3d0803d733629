/*
 * Hands dialogs and session runs to the course's panels, adding each run's cancelled flag once it
 * returns, so flags keep session order.
 */
#include "course/mode/CourseDrillSeams.h"

#include "course/mode/CourseActivityPanels.h"

CourseDrillSeams::CourseDrillSeams(CourseActivityPanels& panels)
    : mPanels(panels)
{
}

SessionChoice CourseDrillSeams::sessionDialog(const DrillEntry& drill, int session, const std::string& setName)
{
    return mPanels.sessionDialog(drill, session, setName);
}

void CourseDrillSeams::runSession(const SessionRun& run)
{
    mCanceled.push_back(mPanels.runSession(run));
}
