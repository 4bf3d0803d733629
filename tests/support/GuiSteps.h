#pragma once

#include <functional>
#include <string>

class QWidget;

namespace lumtest {

/// Runs step once the widget is on the screen, checking every few milliseconds, so that a
/// GUI test can act inside a modal run that has not started yet; nothing runs when the
/// widget goes first.
void whenShown(QWidget* widget, std::function<void()> step);

/// Saves what the widget shows into /tmp/<name>.png; false when it could not be written.
bool savePicture(QWidget* widget, const std::string& name);

} // namespace lumtest
