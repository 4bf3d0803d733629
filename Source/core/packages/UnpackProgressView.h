#pragma once

#include <string>

/// What an unpacker shows while it works: a small window with a title, the name of the
/// file being written and a progress bar.
class UnpackProgressView {
public:
    virtual ~UnpackProgressView() = default;
    virtual void setWindowTitle(const std::string& title) = 0;
    virtual void setFileTitle(const std::string& name) = 0;
    virtual void setRange(int minimum, int maximum) = 0;
    virtual void setProgress(int value) = 0;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
};
