#pragma once

#include <cstdint>
#include <string>

/// What the user chose for a forced-speed test: the story, the custom option that lays it out,
/// and the speed it is paced at (unit 0 WPM, 1 CPS, 2 CPM).
struct ForcedSpeedChoice {
    std::string setName;
    std::string storyName;
    std::string storyPath; // the story's ".sty" file
    std::string optionSetName;
    std::string optionName;
    std::int32_t speed = 0;
    std::int32_t unit = 0;
    bool usedSpeech = false;
};
