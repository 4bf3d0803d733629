/*
 * Searches from the end, so the last of several equal names decides: with A, B, A, C and last
 * story A, row 3 is offered.
 */
#include "training/selftest/StoryPreselection.h"

int StoryPreselection::row(const std::vector<std::string>& storyNames, std::string_view lastStory)
{
    const int count = static_cast<int>(storyNames.size());
    if (count == 0)
        return -1;
    for (int i = count - 1; i >= 0; --i) {
        if (storyNames[static_cast<std::size_t>(i)] == lastStory)
            return i + 1 < count ? i + 1 : i;
    }
    return 0;
}
