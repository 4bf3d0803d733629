#include "course/home/GoalSpeedPresenter.h"

#include "core/messages/DisplayKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/PrefKeys.h"
#include "core/users/LumAdmin.h"
#include "platform/text/StringTables.h"

#include <string>

namespace {

// The question of a "Display" format with the base reading speed in place of its "%@".
bool askWithSpeed(const char* key, std::int32_t speed)
{
    std::string text = platform::StringTables::instance().text(DisplayKeys::kTable, key);
    if (const auto at = text.find("%@"); at != std::string::npos)
        text.replace(at, 2, std::to_string(speed));
    return LumAlert::question(text, 1) == 1;
}

} // namespace

std::int32_t GoalSpeedPresenter::initialGoal()
{
    return LumAdmin::instance().getGoalSpeed();
}

std::int32_t GoalSpeedPresenter::clamp(std::int64_t typed)
{
    if (typed < 0)
        return 0;
    if (typed > kMaxGoal)
        return kMaxGoal;
    return static_cast<std::int32_t>(typed);
}

std::int32_t GoalSpeedPresenter::baseReadingSpeed()
{
    return LumAdmin::instance().getCurrentBRS();
}

bool GoalSpeedPresenter::accept(std::int32_t goal, std::int32_t base)
{
    if (goal != 0) {
        // Without a base reading speed there is nothing to weigh the goal against, and a Yes
        // would only replace it by 0.
        if (base > 0) {
            if (base > goal && askWithSpeed(DisplayKeys::kGoalSpeedLow, base))
                goal = 2 * base;
            if (3 * static_cast<std::int64_t>(base) < goal && askWithSpeed(DisplayKeys::kGoalSpeedHigh, base))
                goal = 2 * base;
        }
    } else if (LumAlert::question(kNotSetQuestion, 1) == 1) {
        return false;
    }
    CurrentPrefs::instance().setIntValue(goal, PrefKeys::kGoalSpeed);
    CurrentPrefs::instance().savePrefsFile();
    return true;
}
