#pragma once

class QWidget;

/// While an activity runs, the reading window steps aside: hidden when it was on the screen,
/// and brought back to the front when the activity is over (left hidden when it was not
/// shown, as when the home window started the activity).
class WindowAside final {
public:
    /// The window may be none.
    explicit WindowAside(QWidget* window);
    ~WindowAside();
    WindowAside(const WindowAside&) = delete;
    WindowAside& operator=(const WindowAside&) = delete;

private:
    QWidget* mWindow;
    bool mWasVisible;
};
