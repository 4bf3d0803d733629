#pragma once

/// The encoding of a loaded text's bytes: UTF-8 for a valid UTF-8 file, a PDF's text and
/// clipboard text; Mac Roman for any other file and for the built-in fallback sentence.
enum class TextEncoding { Utf8, MacRoman };
