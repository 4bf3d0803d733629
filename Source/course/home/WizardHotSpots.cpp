/*
 * Maps a mouse position to the text key that explains it, and a menu item to its picture. The
 * lookups give a zero-based index or -1, which the key methods accept as it is, turning -1 into
 * the general text. A rectangle's position in its array ties it to its key, so reordering one side
 * alone would attach explanations to the wrong places.
 */
#include "course/home/WizardHotSpots.h"

#include "core/messages/DisplayKeys.h"

#include <cstdio>

const std::array<WizardHotSpots::Rect, WizardHotSpots::kExpertCount>& WizardHotSpots::expertRects()
{
    static const std::array<Rect, kExpertCount> rects = {{
        {35, 367, 114, 9},
        {396, 368, 5, 8},
        {405, 368, 5, 8},
        {45, 351, 5, 9},
        {395, 351, 5, 9},
        {44, 256, 355, 93},
        {37, 223, 15, 16},
        {52, 223, 15, 16},
        {73, 223, 202, 16},
        {280, 232, 16, 8},
        {280, 222, 16, 8},
        {297, 232, 16, 8},
        {297, 222, 16, 8},
        {313, 232, 16, 8},
        {313, 222, 16, 8},
        {337, 225, 28, 10},
        {45, 150, 97, 42},
        {44, 125, 27, 9},
        {44, 104, 101, 11},
        {49, 92, 89, 7},
        {159, 185, 73, 14},
        {166, 140, 27, 17},
        {200, 140, 27, 17},
        {201, 160, 11, 3},
        {216, 160, 11, 3},
        {163, 91, 29, 17},
        {200, 91, 29, 17},
        {250, 200, 30, 11},
        {250, 184, 30, 11},
        {250, 170, 30, 11},
        {244, 170, 3, 10},
        {250, 154, 30, 11},
        {250, 140, 30, 11},
        {244, 140, 3, 10},
        {241, 94, 133, 15},
        {374, 92, 34, 18},
    }};
    return rects;
}

int WizardHotSpots::expertItemAt(int px, int py)
{
    // The scan runs on after a hit so that a later rectangle can replace an earlier one. The right
    // edge is excluded: at (52, 223) part 6 has ended with x = 51, so the answer is 7.
    int found = -1;
    const auto& rects = expertRects();
    for (int i = 0; i < kExpertCount; ++i)
        if (rects[static_cast<std::size_t>(i)].contains(px, py))
            found = i;
    return found;
}

std::string WizardHotSpots::expertKey(int index)
{
    char key[8];
    // Index 35 gives "exp36"; -1 and 36 both give "exp00".
    std::snprintf(key, sizeof key, "exp%02d", index < 0 || index >= kExpertCount ? 0 : index + 1);
    return key;
}

// The frames and the point must be in the same coordinate system.
int WizardHotSpots::menuItemAt(const std::array<Rect, kMenuCount>& frames, int px, int py)
{
    int found = -1;
    for (int i = 0; i < kMenuCount; ++i)
        if (frames[static_cast<std::size_t>(i)].contains(px, py))
            found = i;
    return found;
}

const char* WizardHotSpots::menuKey(int index)
{
    static constexpr const char* keys[kMenuCount] = {DisplayKeys::kPerformSelfPaced, DisplayKeys::kPerformForcedSpeed,
        DisplayKeys::kPerformWarmupDrills, DisplayKeys::kMinimizeSubvocal, DisplayKeys::kEliminateRereading,
        DisplayKeys::kExpandEyeFixation, DisplayKeys::kReduceEyeFixation, DisplayKeys::kIncreaseReFixation,
        DisplayKeys::kPerformMoreDrills, DisplayKeys::kPlayEyeTrainging};
    return index >= 0 && index < kMenuCount ? keys[index] : DisplayKeys::kGeneralMenuMessage;
}

std::string WizardHotSpots::menuImageName(int index, bool on)
{
    // File numbers start at 1. The index is not limited here, so callers must filter out the -1 of
    // menuItemAt.
    return "wz-tab2-opt" + std::to_string(index + 1) + (on ? "-on.png" : "-off.png");
}
