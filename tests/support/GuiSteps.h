#pragma once

#include <functional>

class QWidget;

namespace lumtest {

/// Runs step once the widget is on the screen, checking every few milliseconds, so that a
/// GUI test can act inside a modal run that has not started yet.
void whenShown(QWidget* widget, std::function<void()> step);

} // namespace lumtest
