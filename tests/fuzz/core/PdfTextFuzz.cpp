// Any bytes handed over as a PDF give a status and, when they give text, valid UTF-8 and a
// page count; never a crash.
#include "platform/text/PdfText.h"

#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"

#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = lumfuzz::freshFolder("eBooks") + "Brochure été.pdf";
    lumfuzz::check(platform::fs::writeFileAtomically(path, lumfuzz::bytesOf(data, size)) == 0, "the PDF is written");
    const platform::PdfTextResult result = platform::extractPdfText(path);
    if (result.status == platform::PdfStatus::Ok) {
        lumfuzz::check(result.pages > 0, "a PDF with text has pages");
        lumfuzz::check(!result.utf8.empty(), "a PDF with text gives text");
        lumfuzz::check(platform::isValidUtf8(result.utf8), "a PDF's text is UTF-8");
    }
    return 0;
}
