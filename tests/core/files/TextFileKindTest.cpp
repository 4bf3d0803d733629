// The reader of a file is chosen by the extension of its name, whatever its letter case.
#include "core/files/TextFileKind.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFileKind, TheExtensionChoosesTheReaderWithoutRegardToCase)
{
    struct Case {
        const char* path;
        TextFileKind kind;
    };
    const Case cases[] = {
        {"/x/notes.pdf", TextFileKind::Pdf},
        {"/x/Notes.PDF", TextFileKind::Pdf},
        {"/x/Notes.Pdf", TextFileKind::Pdf},
        {"/x/scanpdf", TextFileKind::Text}, // no extension: the letters alone make no PDF
        {"/x/tasty", TextFileKind::Text}, // nor a story
        {"/x/.pdf", TextFileKind::Pdf},
        {"/x/report.pdfx", TextFileKind::Text},
        {"/x/name.", TextFileKind::Text},
        {"/x/Story 4.sty", TextFileKind::Story},
        {"/x/Story 4.STY", TextFileKind::Story},
        {"/x/story.txt", TextFileKind::Text},
        {"/x/story.pdf.txt", TextFileKind::Text},
        {"/x.pdf/story", TextFileKind::Text},
        {"df", TextFileKind::Text},
        {"", TextFileKind::Text},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textFileKindOf(c.path), c.kind) << c.path;
}

} // namespace
