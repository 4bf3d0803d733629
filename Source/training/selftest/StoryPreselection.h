#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Which story the test chooser offers first: the one after the story last taken.
class StoryPreselection final {
public:
    /// The row after the last row named lastStory exactly, the last row when that match is
    /// the last, row 0 when nothing matches; -1 for an empty list.
    static int row(const std::vector<std::string>& storyNames, std::string_view lastStory);
};
