#pragma once

#include <string>

namespace platform {

enum class PdfStatus {
    Ok, // utf8 holds the document's text
    NoText, // no pages, or only images
    Locked, // encrypted: the text cannot be had without its password
    Unreadable, // not a PDF, or damaged beyond reading
};

struct PdfTextResult {
    PdfStatus status = PdfStatus::Unreadable;
    std::string utf8;
    int pages = 0; // the document's page count, once it could be opened
};

/// The text of every page of a PDF document in reading order, pages separated by a line end.
PdfTextResult extractPdfText(const std::string& path);

} // namespace platform
