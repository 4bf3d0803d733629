#pragma once

/// What the Admin tab asks of the home window around an administrator command: to leave the
/// screen before the command runs, and to come back as the key window when it has ended.
class AdminTabWindow {
public:
    virtual ~AdminTabWindow() = default;
    virtual void orderOut() = 0;
    virtual void bringBack() = 0;
};
