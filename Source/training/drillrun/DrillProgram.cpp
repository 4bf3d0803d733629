/*
 * Holds the fixed table of drill programs and searches it. byTaskCode leads from a task code to a
 * table entry, and that entry's present then picks its own sets out of a folder listing. The table
 * is a function-local static, so the references and pointers handed out stay valid until the
 * program ends.
 */
#include "training/drillrun/DrillProgram.h"

#include "core/settings/PrefKeys.h"

#include <algorithm>

const std::array<DrillProgram, 6>& DrillProgram::all()
{
    // The order of the three names in each entry carries meaning: present returns positions in it,
    // so swapping two names would change the speed an index stands for.
    static const std::array<DrillProgram, 6> programs = {{
        {104, "Minimize Subvocalization",
            {"# 2x Min Subvocalization", "# 3x Min Subvocalization", "# Goal Min Subvocalization"},
            PrefKeys::kLastMinimizeSubvocalDrillSet, PrefKeys::kLastMinimizeSubvocalDrill},
        {105, "Eliminate Rereading and Regression",
            {"# 2x Elim Regression", "# 3x Elim Regression", "# Goal Elim Regression"},
            PrefKeys::kLastEliminateRereadingDrillSet, PrefKeys::kLastEliminateRereadingDrill},
        {106, "Expand the Eye Fixation Zone",
            {"# 2x Expand Fixation Zone", "# 3x Expand Fixation Zone", "# Goal Expand Fixation Zone"},
            PrefKeys::kLastExpandEyeFixationDrillSet, PrefKeys::kLastExpandEyeFixationDrill},
        {107, "Reduce Eye Fixation Time",
            {"# 2x Reduce Fixation Time", "# 3x Reduce Fixation Time", "# Goal Reduce Fixation Time"},
            PrefKeys::kLastReduceEyeFixationDrillSet, PrefKeys::kLastReduceEyeFixationDrill},
        {108, "Increase Refixation Speed",
            {"# 2x Inc Re-Fixation Speed", "# 3x Inc Re-Fixation Speed", "# Goal Inc Re-Fixation Speed"},
            PrefKeys::kLastIncreaseRefixationDrillSet, PrefKeys::kLastIncreaseRefixationDrill},
        {109, "More Eye Pacing Drills", {"# Push To Double Speed", "# Push To Triple Speed", "# Push To Goal Speed"},
            PrefKeys::kLastPerformMoreDrillsDrillSet, PrefKeys::kLastPerformMoreDrillsDrill},
    }};
    return programs;
}

const DrillProgram* DrillProgram::byTaskCode(int code)
{
    for (const DrillProgram& p : all())
        if (p.taskCode == code)
            return &p;
    return nullptr;
}

std::vector<int> DrillProgram::present(const std::vector<std::string>& listed) const
{
    std::vector<int> found;
    // Walks the program's own sets rather than the listing, so a listing with the goal set before
    // the double-speed set still gives {0, 2}. Names must match exactly, letter case included.
    for (int i = 0; i < 3; ++i)
        if (std::find(listed.begin(), listed.end(), sets[static_cast<std::size_t>(i)]) != listed.end())
            found.push_back(i);
    return found;
}
