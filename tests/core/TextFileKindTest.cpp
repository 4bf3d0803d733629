// The reader of a file is chosen by the ending of its name, whatever its letter case.
#include "core/files/TextFileKind.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFileKind, TheLastThreeLettersChooseTheReaderWithoutRegardToCase)
{
    struct Case {
        const char* path;
        TextFileKind kind;
    };
    const Case cases[] = {
        {"/x/notes.pdf", TextFileKind::Pdf},
        {"/x/Notes.PDF", TextFileKind::Pdf},
        {"/x/Notes.Pdf", TextFileKind::Pdf},
        {"/x/scanpdf", TextFileKind::Pdf}, // no point needed, as the desktop hands such names over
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
