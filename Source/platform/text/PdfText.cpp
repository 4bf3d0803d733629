/*
 * Opens a PDF through poppler and joins the text of its pages into one UTF-8 string. The outcome
 * travels in the status: the document must open, then prove unlocked, before its pages are read.
 * Whether the joined text counts as text is settled last.
 */
#include "platform/text/PdfText.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <memory>

namespace platform {
namespace {

// poppler reports every damaged-file complaint on stderr; the program reports failures itself.
void quietPoppler(const std::string&, void*)
{
}

bool hasVisibleText(const std::string& s)
{
    // Unsigned bytes make the parts of a multi-byte UTF-8 character compare above the blank, so
    // non-Latin text counts as visible.
    for (unsigned char c : s)
        if (c > ' ')
            return true;
    return false;
}

} // namespace

PdfTextResult extractPdfText(const std::string& path)
{
    static const bool quiet = (poppler::set_debug_error_function(quietPoppler, nullptr), true);
    (void)quiet;

    PdfTextResult result;
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(path));
    if (!doc) {
        result.status = PdfStatus::Unreadable;
        return result;
    }
    if (doc->is_locked()) {
        result.status = PdfStatus::Locked;
        return result;
    }
    const int pages = doc->pages();
    result.pages = pages;
    for (int i = 0; i < pages; ++i) {
        std::unique_ptr<poppler::page> page(doc->create_page(i));
        if (!page)
            continue;
        poppler::byte_array bytes = page->text(poppler::rectf(), poppler::page::raw_order_layout).to_utf8();
        // to_utf8() gives bytes without a terminator: copy by length.
        std::string text(bytes.begin(), bytes.end());
        // The line end goes in just between two pieces that hold text, so an empty page adds no
        // blank line.
        if (!result.utf8.empty() && !text.empty())
            result.utf8 += '\n';
        result.utf8 += text;
    }
    result.status = hasVisibleText(result.utf8) ? PdfStatus::Ok : PdfStatus::NoText;
    if (result.status == PdfStatus::NoText)
        result.utf8.clear();
    return result;
}

} // namespace platform
