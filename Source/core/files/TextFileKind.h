#pragma once

#include <string_view>

/// How a text file is read: a PDF document, a comprehension test story, or plain text.
enum class TextFileKind { Text, Pdf, Story };

/// The kind of a file by the last three letters of its name, "pdf" or "sty", compared without
/// regard to case, so that "Notes.PDF" is read as a PDF; any other name is plain text.
TextFileKind textFileKindOf(std::string_view path);
