// A game text package, whatever it holds, unpacks only inside its game's folder, and the
// texts it unpacks, packed again by the package writer, unpack to the same texts.
#include "core/packages/GameTextPackageUnpacker.h"

#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"
#include "support/UnpackedFiles.h"

namespace {

lumfuzz::Files unpacked(const std::string& package)
{
    lumfuzz::freshFolder("Library");
    lumfuzz::placePackage("Game3.pkt", package);
    GameTextPackageUnpacker unpacker(nullptr);
    if (unpacker.startUnpacking("Game3.pkt", 3, "Tachistoscope"))
        lumfuzz::unpackAll(unpacker);
    const lumfuzz::Files everything = lumfuzz::filesUnder(lumfuzz::dataFolder().dataFolder() + "Library");
    for (const auto& [name, bytes] : everything)
        lumfuzz::check(name.rfind("Game3/", 0) == 0, "a game text package writes inside its game's folder only");
    return lumfuzz::filesUnder(lumfuzz::dataFolder().dataFolder() + "Library/Game3");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const lumfuzz::Files first = unpacked(lumfuzz::bytesOf(data, size));
    lumfuzz::checkPackedAgainUnpacksTheSame(
        first, buildGameTextPackage, unpacked, "unpacked texts packed again unpack the same");
    return 0;
}
