#pragma once

#include "core/messages/NotificationNames.h"

#include <array>
#include <cstdint>

/// One reader function the keyboard reaches, with the key stroke it has until the user
/// gives it another.
struct KeyFunction {
    const char* name; // "KeyName" of its map entry
    const char* notification;
    std::uint16_t keyCode; // virtual key code (US layout)
    bool shift;
    bool control;
};

/// A key a function may be given, as the key sheet lists it.
struct KeyName {
    const char* name;
    std::uint16_t keyCode;
};

namespace KeyMapTables {

namespace N = NotificationNames;

/// The functions in their map order; an entry's place in the map is its function.
inline constexpr std::array<KeyFunction, 18> kFunctions {{
    {"Hide/Show Top Controls Toggle", N::kToggleSliderViewNotification, 2, false, true},
    {"Hide/Show Button Controls Toggle", N::kToggleControlViewNotification, 2, true, true},
    {"Faster Speed (one speed bar unit)", N::kFasterSpeedBarUnitNotification, 126, false, false},
    {"Slower Speed (one speed bar unit)", N::kSlowerSpeedBarUnitNotification, 125, false, false},
    {"Faster Speed (one speed unit)", N::kFasterSpeedOneUnitNotification, 126, false, true},
    {"Slower Speed (one speed unit)", N::kSlowerSpeedOneUnitNotification, 125, false, true},
    {"Stop/Play Toggle", N::kToggleStopPlayNotification, 49, false, false},
    {"Page Back", N::kPageBackNotification, 43, true, false},
    {"Page Forward", N::kPageForwardNotification, 47, true, false},
    {"Back", N::kWordBackNotification, 123, false, false},
    {"Forward", N::kWordForwardNotification, 124, false, false},
    {"Set Bookmark", N::kSetBookMarkNotification, 11, false, true},
    {"Go To Bookmark", N::kGotoBookMarkNotification, 11, true, true},
    {"Sentence Search", N::kSentenceSearchNotification, 1, false, false},
    {"Burst Repeat", N::kBurstRepeatNotification, 43, false, false},
    {"Burst Forward", N::kBurstForwardNotification, 47, false, false},
    {"Manual Forward", N::kManualForwardNotification, 124, true, false},
    {"Manual Back", N::kManualBackNotification, 123, true, false},
}};

/// The keys the sheet offers, by name, with their virtual key codes.
inline constexpr std::array<KeyName, 41> kKeys {{
    {"A", 0},
    {"B", 11},
    {"C", 8},
    {"D", 2},
    {"E", 14},
    {"F", 3},
    {"G", 5},
    {"H", 4},
    {"I", 34},
    {"J", 38},
    {"K", 40},
    {"L", 37},
    {"M", 46},
    {"N", 45},
    {"O", 31},
    {"P", 35},
    {"Q", 12},
    {"R", 15},
    {"S", 1},
    {"T", 17},
    {"U", 32},
    {"V", 9},
    {"W", 13},
    {"X", 7},
    {"Y", 16},
    {"Z", 6},
    {"Period", 47},
    {"Comma", 43},
    {"SpaceBar", 49},
    {"F1", 122},
    {"F2", 120},
    {"F3", 99},
    {"F4", 118},
    {"F5", 96},
    {"F6", 97},
    {"F7", 98},
    {"F8", 100},
    {"Left Arrow", 123},
    {"Right Arrow", 124},
    {"Down Arrow", 125},
    {"Up Arrow", 126},
}};

} // namespace KeyMapTables
