// An image list, whatever it holds, reads to a colour and pictures that, written out again
// line by line, read back the same.
#include "reading/images/ImageListFile.h"

#include "support/FuzzCheck.h"

#include <algorithm>

namespace {

// Writes the list in the form that parse reads: a line with the colour, then one for each picture.
// The division by 257 takes a 16-bit channel back to 8 bits, so 65535 gives 255 and 257 gives 1.
std::string written(const ImageListFile& list)
{
    std::string out = std::to_string(list.background.red / 257) + "," + std::to_string(list.background.green / 257)
        + "," + std::to_string(list.background.blue / 257) + "\n";
    for (const ImageLine& p : list.pictures)
        out += " " + p.path.bytes() + "," + std::to_string(p.reserved1) + "," + std::to_string(p.hPos) + ","
            + std::to_string(p.vPos) + "," + std::to_string(p.showMs) + "," + std::to_string(p.reserved2) + "\n";
    return out;
}

bool fitsItsLines(const ImageListFile& list)
{
    // The 60 spare bytes are for the space, the commas and the five numbers that stand beside the
    // path. A path with a line feed in it would come out as two lines, so such a list is not
    // compared.
    return std::all_of(list.pictures.begin(), list.pictures.end(), [](const ImageLine& p) {
        return p.path.size() + 60 < ImageListFile::kMaxLineBytes && p.path.bytes().find('\n') == std::string::npos;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ImageListFile first = ImageListFile::parse(lumfuzz::bytesOf(data, size));
    lumfuzz::check(first.badLines >= 0, "bad lines are counted");
    for (const ImageLine& p : first.pictures) {
        lumfuzz::check(!p.path.empty(), "a picture names its file");
        lumfuzz::check(p.path.bytes().find('\\') == std::string::npos, "a picture's path has no backslash");
    }
    // Without pictures the run ends here, before the colour is compared.
    if (first.pictures.empty() || !fitsItsLines(first))
        return 0;
    const ImageListFile again = ImageListFile::parse(written(first));
    // Checked before the pictures, so that a refused line is reported as one.
    lumfuzz::check(again.badLines == 0, "a written image list has no bad line");
    lumfuzz::check(again.pictures == first.pictures, "written pictures read back the same");
    lumfuzz::check(again.background.red == first.background.red && again.background.green == first.background.green
            && again.background.blue == first.background.blue,
        "a written colour reads back the same");
    return 0;
}
