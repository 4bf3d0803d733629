#pragma once

#include <string>

/// What the File menu needs of a progress window while it reads a large text: shown with a
/// message, moved on between pieces (where the window also answers the user), closed at the
/// end. The Qt window implements it; without one, a text loads without progress.
class TextLoadProgress {
public:
    virtual ~TextLoadProgress() = default;
    virtual void begin(const std::string& message) = 0;
    /// The part read so far, 0 to 1; false once the user has cancelled.
    [[nodiscard]] virtual bool advance(double fraction) = 0;
    virtual void end() = 0;
};
