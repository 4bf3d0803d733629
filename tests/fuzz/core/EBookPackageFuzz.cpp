// An e-book package, whatever it holds, unpacks only inside "eBooks", and the books it
// unpacks, packed again by the package writer, unpack to the same books.
#include "core/packages/EBookPackageUnpacker.h"

#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"
#include "support/UnpackedFiles.h"

namespace {

lumfuzz::Files unpacked(const std::string& package)
{
    const std::string root = lumfuzz::freshFolder("eBooks");
    lumfuzz::placePackage("eBooks.pkt", package);
    EBookPackageUnpacker unpacker(nullptr);
    if (unpacker.startUnpacking("eBooks.pkt"))
        lumfuzz::unpackAll(unpacker);
    return lumfuzz::filesUnder(root);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const lumfuzz::Files first = unpacked(lumfuzz::bytesOf(data, size));
    lumfuzz::check(lumfuzz::filesUnder(lumfuzz::dataFolder().dataFolder() + "Tests").empty(),
        "an e-book package writes nowhere else");
    lumfuzz::checkPackedAgainUnpacksTheSame(
        first, buildEBookPackage, unpacked, "unpacked books packed again unpack the same");
    return 0;
}
