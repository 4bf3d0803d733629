/*
 * Keeps the state of a drill chooser: the sets, the index of the one shown, its drill list and the
 * row offered first. load replaces all of it, while chooseSet changes only the set shown; both go
 * through loadSet, which builds the new drill list and picks the row from it. Before a set is
 * loaded the index is -1 and there is no drill list, and the lookups then answer with an empty
 * name or null.
 */
#include "training/drillrun/DrillChooser.h"

#include <algorithm>
#include <cctype>

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        // The cast keeps bytes above 127 from turning negative where char is signed, which
        // std::tolower does not allow.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

const std::vector<std::string>& DrillChooser::hiddenSets()
{
    static const std::vector<std::string> sets = {"# Warm-up", "# 2x Min Subvocalization", "# 3x Min Subvocalization",
        "# Goal Min Subvocalization", "# 2x Elim Regression", "# 3x Elim Regression", "# Goal Elim Regression",
        "# 2x Expand Fixation Zone", "# 3x Expand Fixation Zone", "# Goal Expand Fixation Zone",
        "# 2x Reduce Fixation Time", "# 3x Reduce Fixation Time", "# Goal Reduce Fixation Time",
        "# 2x Inc Re-Fixation Speed", "# 3x Inc Re-Fixation Speed", "# Goal Inc Re-Fixation Speed"};
    return sets;
}

std::vector<std::string> DrillChooser::generalSets(const std::vector<std::string>& listed)
{
    std::vector<std::string> sets;
    for (const std::string& s : listed) {
        const auto& hidden = hiddenSets();
        if (std::none_of(hidden.begin(), hidden.end(), [&](const std::string& h) { return sameIgnoringCase(h, s); }))
            sets.push_back(s);
    }
    return sets;
}

int DrillChooser::preselect(const DrillSessionFilesList& drills, const std::string& remembered)
{
    if (drills.count() == 0)
        return -1;
    const int k = remembered.empty() ? -1 : drills.indexOfEqualString(remembered);
    if (k < 0)
        return 0;
    // With 5 drills, a remembered drill at row 2 offers row 3, while one at row 4 is offered
    // again.
    return k + 1 < drills.count() ? k + 1 : k;
}

int DrillChooser::setIndex(const std::vector<std::string>& sets, const std::string& remembered)
{
    for (std::size_t i = 0; i < sets.size(); ++i)
        if (!remembered.empty() && sameIgnoringCase(sets[i], remembered))
            return static_cast<int>(i);
    return 0;
}

void DrillChooser::load(
    std::vector<std::string> sets, const std::string& rememberedSet, const std::string& rememberedDrill)
{
    mSets = std::move(sets);
    // Cleared before the test for an empty list, so that no drills of the earlier sets stay on
    // offer.
    mDrills.reset();
    mSetShown = -1;
    mOffered = -1;
    if (mSets.empty())
        return;
    loadSet(setIndex(mSets, rememberedSet), rememberedDrill);
}

bool DrillChooser::chooseSet(int index)
{
    if (index < 0 || index >= static_cast<int>(mSets.size()))
        return false;
    // Choosing the set already shown keeps its list and offered row.
    if (index != mSetShown)
        loadSet(index, {});
    return true;
}

void DrillChooser::loadSet(int index, const std::string& rememberedDrill)
{
    mSetShown = index;
    mDrills = std::make_unique<DrillSessionFilesList>(mSets[static_cast<std::size_t>(index)]);
    mOffered = preselect(*mDrills, rememberedDrill);
}

std::string DrillChooser::setName() const
{
    return mSetShown >= 0 ? mSets[static_cast<std::size_t>(mSetShown)] : std::string();
}

std::string DrillChooser::drillName(int row) const
{
    return mDrills && row >= 0 && row < mDrills->count() ? mDrills->stringAtIndex(row) : std::string();
}

const DrillEntry* DrillChooser::drillAt(int row) const
{
    return mDrills ? mDrills->drillAtIndex(row) : nullptr;
}
