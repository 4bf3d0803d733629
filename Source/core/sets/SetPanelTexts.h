#pragma once

#include <string>

/// The texts a set dialog shows: its window title, the description above its fields, the
/// label of the set (or of the new name), and the label of the new name where there are two.
struct SetPanelTexts {
    std::string title;
    std::string description;
    std::string setText;
    std::string newSetText;
};
