// A test set package, whatever it holds, unpacks only inside its set's folder, and the files
// it unpacks, packed again by the package writer, unpack to the same files.
#include "core/packages/TestPackageUnpacker.h"

#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"
#include "support/UnpackedFiles.h"

namespace {

lumfuzz::Files unpacked(const std::string& package)
{
    lumfuzz::freshFolder("Tests");
    lumfuzz::placePackage("Mine.pkt", package);
    TestPackageUnpacker unpacker(nullptr);
    if (unpacker.startUnpacking("Mine.pkt", "Été"))
        lumfuzz::unpackAll(unpacker);
    const lumfuzz::Files everything = lumfuzz::filesUnder(lumfuzz::dataFolder().dataFolder() + "Tests");
    for (const auto& [name, bytes] : everything)
        lumfuzz::check(name.rfind("Été/", 0) == 0, "a test package writes inside its set's folder only");
    return lumfuzz::filesUnder(lumfuzz::dataFolder().dataFolder() + "Tests/Été");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const lumfuzz::Files first = unpacked(lumfuzz::bytesOf(data, size));
    lumfuzz::checkPackedAgainUnpacksTheSame(
        first, buildTestSetPackage, unpacked, "unpacked files packed again unpack the same");
    return 0;
}
