#pragma once

#include "core/files/TextEncoding.h"
#include "reading/text/TextData.h"

#include <string>
#include <string_view>

/// What the File menu needs of the reading window: taking a text, the file label, the
/// clipboard flag, and the text it holds.
class ReadingWindowText {
public:
    virtual ~ReadingWindowText() = default;
    /// A text from a file, shown at the position; the window remembers the path for its
    /// bookmarks. The clipboard flag is left alone.
    virtual void loadTextBuffer(std::string bytes, TextEncoding encoding, const std::string& path, TextOffset position)
        = 0;
    /// A text no file holds, shown from its start; the window sets its clipboard flag.
    virtual void loadTextFromClipboardBuffer(std::string bytes, TextEncoding encoding) = 0;
    /// Where the loaded text came from, with its word count.
    virtual void setFileLabel(const std::string& label) = 0;
    virtual bool getClipboardStatus() = 0;
    virtual void setClipboardStatus(bool fromClipboard) = 0;
    /// The loaded text and its encoding.
    virtual std::string_view bufferAndSize() = 0;
    virtual TextEncoding textEncoding() = 0;
};
