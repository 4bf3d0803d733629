#pragma once

#include "reading/stores/KeyMapping.h"

#include <Qt>

#include <optional>

class QKeyEvent;

/// Key presses as the key map stores them: a Qt key becomes the virtual key code (US layout) of
/// the key it is on, through one table of the keys a reader function may be given, so that the
/// stored maps keep those codes. Shift and Control come from the event's modifier state, so
/// either key of each pair counts.
namespace QtKeyStrokes {

/// The virtual key code of a Qt key; nothing for a key a function cannot be given.
std::optional<std::uint16_t> virtualKeyCode(int qtKey);
/// The stroke of a key with the modifiers held; nothing for a key outside the table.
std::optional<KeyStroke> strokeOf(int qtKey, Qt::KeyboardModifiers modifiers);
std::optional<KeyStroke> strokeOf(const QKeyEvent& event);

} // namespace QtKeyStrokes
