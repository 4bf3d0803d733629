/*
 * Declares an adapter that lets code written against ReadingWindowText work on a LumWindow without
 * including its header.
 */
#pragma once

#include "reading/text/ReadingWindowText.h"

class LumWindow;

/// The reading window as the File menu's loaders see it.
class LumWindowText final : public ReadingWindowText {
public:
    explicit LumWindowText(LumWindow& window);

    void loadTextBuffer(
        std::string bytes, TextEncoding encoding, const std::string& path, TextOffset position) override;
    void loadTextFromClipboardBuffer(std::string bytes, TextEncoding encoding) override;
    void setFileLabel(const std::string& label) override;
    bool getClipboardStatus() override;
    void setClipboardStatus(bool fromClipboard) override;
    std::string_view bufferAndSize() override;
    TextEncoding textEncoding() override;

private:
    // Borrowed, not owned: the window must outlive this object.
    LumWindow& mWindow;
};
