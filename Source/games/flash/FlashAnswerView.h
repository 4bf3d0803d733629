#pragma once

#include "platform/text/MacRomanText.h"

#include <array>
#include <string>

/// What the Tachistoscope and Flash Card games ask of their flash and answer view. The texts
/// of the game text come as Mac Roman, the question line as UTF-8; the view hands each
/// answer back through "ReturnAnswerNotification".
class FlashAnswerView {
public:
    virtual ~FlashAnswerView() = default;

    /// Flashes the text until idle, or until the answer controls show.
    virtual void setFlashText(const platform::MacRomanText& text) = 0;
    /// The question or description line above the answers (UTF-8).
    virtual void setDescription(const std::string& text) = 0;
    /// Ends the flash and shows the four answer buttons with these titles, in this order.
    virtual void setButtonDescriptions(const std::array<platform::MacRomanText, 4>& titles) = 0;
    /// Ends the flash and shows the answer field with its OK button, ready for typing.
    virtual void setDataEntry() = 0;
    /// Ends the flash: only the background shows.
    virtual void idle() = 0;
    /// Hides and empties the question and every answer control.
    virtual void clearScreen() = 0;
};
