#pragma once

#include <string_view>

/// How a text file is read: a PDF document, a comprehension test story, or plain text.
enum class TextFileKind { Text, Pdf, Story };

/// The kind of a file by the extension of its name (after the last point of its last path
/// component), "pdf" or "sty", compared without regard to case, so that "Notes.PDF" is read
/// as a PDF; a name without that extension ("tasty", "scanpdf") is plain text.
TextFileKind textFileKindOf(std::string_view path);
