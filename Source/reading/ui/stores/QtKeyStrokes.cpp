/*
 * Turns a Qt key event into the stroke form the key map compares and stores. The event overload
 * splits the event into key and modifiers, the second overload looks the key up through
 * virtualKeyCode and adds the Shift and Control flags, and a key outside the table ends the path
 * with no stroke.
 */
#include "reading/ui/stores/QtKeyStrokes.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace {

// Every key of the key map's name table, by its Qt key. Shift turns Comma and Period into
// Less and Greater on the US layout; they are the same keys.
constexpr std::array<std::pair<int, std::uint16_t>, 43> kKeys {{
    {Qt::Key_A, 0},
    {Qt::Key_B, 11},
    {Qt::Key_C, 8},
    {Qt::Key_D, 2},
    {Qt::Key_E, 14},
    {Qt::Key_F, 3},
    {Qt::Key_G, 5},
    {Qt::Key_H, 4},
    {Qt::Key_I, 34},
    {Qt::Key_J, 38},
    {Qt::Key_K, 40},
    {Qt::Key_L, 37},
    {Qt::Key_M, 46},
    {Qt::Key_N, 45},
    {Qt::Key_O, 31},
    {Qt::Key_P, 35},
    {Qt::Key_Q, 12},
    {Qt::Key_R, 15},
    {Qt::Key_S, 1},
    {Qt::Key_T, 17},
    {Qt::Key_U, 32},
    {Qt::Key_V, 9},
    {Qt::Key_W, 13},
    {Qt::Key_X, 7},
    {Qt::Key_Y, 16},
    {Qt::Key_Z, 6},
    {Qt::Key_Period, 47},
    {Qt::Key_Greater, 47},
    {Qt::Key_Comma, 43},
    {Qt::Key_Less, 43},
    {Qt::Key_Space, 49},
    {Qt::Key_F1, 122},
    {Qt::Key_F2, 120},
    {Qt::Key_F3, 99},
    {Qt::Key_F4, 118},
    {Qt::Key_F5, 96},
    {Qt::Key_F6, 97},
    {Qt::Key_F7, 98},
    {Qt::Key_F8, 100},
    {Qt::Key_Left, 123},
    {Qt::Key_Right, 124},
    {Qt::Key_Down, 125},
    {Qt::Key_Up, 126},
}};

} // namespace

namespace QtKeyStrokes {

// A linear search in which the first match wins. Key_Comma and Key_Less both give 43, so Shift
// with the comma key keeps the comma's code.
std::optional<std::uint16_t> virtualKeyCode(int qtKey)
{
    for (const auto& [key, code] : kKeys) {
        if (key == qtKey)
            return code;
    }
    return std::nullopt;
}

std::optional<KeyStroke> strokeOf(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const std::optional<std::uint16_t> code = virtualKeyCode(qtKey);
    // Tests for presence, not for a non-zero value: Key_A has code 0 and must pass.
    if (!code)
        return std::nullopt;
    // Other modifiers, such as Alt or the keypad flag, are left out, so they do not change the
    // stroke.
    return KeyStroke {*code, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier)};
}

std::optional<KeyStroke> strokeOf(const QKeyEvent& event)
{
    return strokeOf(event.key(), event.modifiers());
}

} // namespace QtKeyStrokes
