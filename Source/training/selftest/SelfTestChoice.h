#pragma once

#include <string>

/// The story the user chose for a self-paced test.
struct SelfTestChoice {
    std::string setName;
    std::string storyName;
    std::string storyPath; // the story's ".sty" file
};
