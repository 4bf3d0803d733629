// The first byte picks the game, the rest is a game text exchange file. Whatever it holds, an
// import writes one text of that game or nothing, and an imported text exported and imported
// again under another name gives the same bytes.
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextValidator.h"

#include "platform/files/FileSystem.h"

#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"
#include "support/UnpackedFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::int32_t game = kFirstGameNumber + data[0] % kLastGameNumber;
    const GameTextCheck check
        = [game](std::string_view text) { return !GameTextValidator::validateStored(game, text).has_value(); };
    lumfuzz::freshFolder("Library");
    for (std::int32_t g = kFirstGameNumber; g <= kLastGameNumber; ++g)
        lumfuzz::freshFolder("Library/Game" + std::to_string(g));
    const std::string exchange = lumfuzz::freshFolder("ImportExport");
    lumfuzz::check(platform::fs::writeFileAtomically(exchange + "Reçu.exp", lumfuzz::bytesOf(data + 1, size - 1)) == 0,
        "the exchange file is written");
    const bool imported = GameTextFileUtils::importGameTextFile(exchange + "Reçu.exp", game, "Forêt", check);
    std::vector<std::string> written;
    for (const auto& [name, bytes] : lumfuzz::filesUnder(lumfuzz::dataFolder().dataFolder() + "Library"))
        if (name.back() != '/')
            written.push_back(name);
    lumfuzz::check(written.size() == (imported ? 1u : 0u), "an import writes one text or nothing");
    if (!imported)
        return 0;
    const std::string path = GameTextFileUtils::gameTextPath("Forêt", game);
    const std::string text = lumfuzz::fileBytes(path);
    lumfuzz::check(platform::fs::isRegularFile(path), "the imported text is where the game finds it");
    lumfuzz::check(GameTextFileUtils::exportGameTextFile("Forêt", game, exchange + "Encore.exp"), "it exports");
    lumfuzz::check(
        GameTextFileUtils::importGameTextFile(exchange + "Encore.exp", game, "Forêt 2", check), "its export imports");
    lumfuzz::checkSameBytes(lumfuzz::fileBytes(GameTextFileUtils::gameTextPath("Forêt 2", game)), text,
        "an exported text imports the same");
    return 0;
}
