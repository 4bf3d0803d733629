/*
 * Forwards the loaders' text interface to one reading window, call by call, and keeps no state but
 * the reference to it.
 */
#include "reading/ui/text/LumWindowText.h"

#include "reading/ui/frame/LumWindow.h"

LumWindowText::LumWindowText(LumWindow& window)
    : mWindow(window)
{
}

void LumWindowText::loadTextBuffer(
    std::string bytes, TextEncoding encoding, const std::string& path, TextOffset position)
{
    // The bytes are moved on, so a large text is not copied again on its way to the window.
    mWindow.loadTextBuffer(std::move(bytes), encoding, path, position);
}

void LumWindowText::loadTextFromClipboardBuffer(std::string bytes, TextEncoding encoding)
{
    mWindow.loadTextFromClipboardBuffer(std::move(bytes), encoding);
}

void LumWindowText::setFileLabel(const std::string& label)
{
    // The window takes a QString; fromStdString reads the label as UTF-8.
    mWindow.setFileLabel(QString::fromStdString(label));
}

bool LumWindowText::getClipboardStatus()
{
    return mWindow.getClipboardStatus();
}

void LumWindowText::setClipboardStatus(bool fromClipboard)
{
    mWindow.setClipboardStatus(fromClipboard);
}

// A string_view owns no bytes, so callers must not keep it past a change of the text it points
// into.
std::string_view LumWindowText::bufferAndSize()
{
    return mWindow.bufferAndSize();
}

TextEncoding LumWindowText::textEncoding()
{
    return mWindow.textEncoding();
}
