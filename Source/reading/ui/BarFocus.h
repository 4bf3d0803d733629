#pragma once

class QWidget;

/// The bars take the keyboard when the pointer enters them, so that the reading keys reach the
/// window's key map; text typed into an entry field stays there.
class BarFocus final {
public:
    BarFocus() = delete;
    static void take(QWidget* bar);
};
