/*
 * Turns a game number and a text's name into a path in that game's folder, and reads, creates,
 * deletes, exports and imports texts. Paths are built in steps: gameFolderPath() forms the folder,
 * usableGameFolder() tests it, entryPath() adds the checked name and gameTextPath() tests where
 * the result leads. An empty string stands for a refusal at each step, so callers test for it
 * before they use the path. An exported text is the same bytes behind a header that starts with
 * the game's code, which the import compares with the game asked for.
 */
#include "games/texts/GameTextFileUtils.h"

#include "core/files/DataFolder.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/records/RecordBytes.h"
#include "core/users/NameCheck.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"

#include <array>

namespace {

struct GameName {
    const char* name;
    const char* article;
};

// In order of game number: game 1 is entry 0, so isGameNumber() has to hold before the array is
// read.
constexpr std::array<GameName, kLastGameNumber> kGameNames {{
    {"Eye-Span", "an"},
    {"Eye-Span Comprehension", "an"},
    {"Tachistoscope Flash and Recall", "a"},
    {"Flash Card", "a"},
    {"Search/Scan", "a"},
}};

// Added to the game number to give the code in an exported file: 50 for game 1, 54 for game 5.
constexpr std::uint32_t kGameCodeBase = 49;

constexpr char kNotCompatibleFormat[]
    = "Error - Specified file is not %@ %@ import file or is not compatible with this version of software.";
constexpr char kOtherGameFormat[] = "Game Text file appears to be %@ %@ file.";

void tell(const char* key, const std::vector<std::string>& arguments)
{
    LumAlert::message(formatWithStrings(LumAlert::errorText(key), arguments), 0, 2);
}

// The folder path when it is the data folder's own folder; empty otherwise.
std::string usableGameFolder(std::int32_t game)
{
    const std::string folder = GameTextFileUtils::gameFolderPath(game);
    if (folder.empty() || !platform::fs::isDirectory(folder) || DataFolder::leadsOutside(folder))
        return {};
    return folder;
}

// The path of the named entry of the game's folder, whatever stands there; empty for a name
// that fails the check.
std::string entryPath(const std::string& name, std::int32_t game)
{
    const std::string folder = usableGameFolder(game);
    if (folder.empty() || !isValidPathName(name, kMaxGameTextNameBytes))
        return {};
    // No separator is added, because the folder path ends in a slash. A path that would leave no
    // room for a closing zero in a buffer of kPathBufferSize is refused.
    std::string path = folder + name;
    return path.size() > kPathBufferSize - 1 ? std::string() : path;
}

} // namespace

bool GameTextFileUtils::isGameNumber(std::int32_t game)
{
    return game >= kFirstGameNumber && game <= kLastGameNumber;
}

std::string GameTextFileUtils::getGameNameByNumber(std::int32_t game)
{
    return isGameNumber(game) ? kGameNames[game - 1].name : std::string();
}

std::string GameTextFileUtils::getGameArticleByNumber(std::int32_t game)
{
    return isGameNumber(game) ? kGameNames[game - 1].article : std::string();
}

std::uint32_t GameTextFileUtils::gameCode(std::int32_t game)
{
    return kGameCodeBase + static_cast<std::uint32_t>(game);
}

std::optional<std::int32_t> GameTextFileUtils::gameOfCode(std::uint32_t code)
{
    // Tries each game's code in turn: 53 gives game 4, while 49 or 55 gives none.
    for (std::int32_t game = kFirstGameNumber; game <= kLastGameNumber; ++game)
        if (gameCode(game) == code)
            return game;
    return std::nullopt;
}

std::string GameTextFileUtils::gameFolderPath(std::int32_t game)
{
    if (!isGameNumber(game))
        return {};
    return DataFolder::externalPath() + "Library/Game" + std::to_string(game) + "/";
}

std::int32_t GameTextFileUtils::getParentRef(std::string& folder, std::int32_t game)
{
    folder = usableGameFolder(game);
    return folder.empty() ? platform::kDirNotFoundErr : platform::kNoErr;
}

std::string GameTextFileUtils::gameTextPath(const std::string& name, std::int32_t game)
{
    std::string path = entryPath(name, game);
    // deleteGameTextFile() calls entryPath() directly and so goes without this test, since it
    // takes away the entry itself.
    if (path.empty() || DataFolder::plantedOutside(path))
        return {};
    return path;
}

std::int32_t GameTextFileUtils::getFileRef(std::string& path, const std::string& name, std::int32_t game)
{
    path = gameTextPath(name, game);
    if (path.empty())
        return platform::kFnfErr;
    if (!platform::fs::existsNoFollow(path)) {
        path.clear();
        return platform::kFnfErr;
    }
    return platform::kNoErr;
}

bool GameTextFileUtils::createFileRef(std::string& path, const std::string& name, std::int32_t game)
{
    path = gameTextPath(name, game);
    if (path.empty())
        return false;
    const std::int32_t err = platform::fs::createFile(path);
    if (err == platform::kNoErr)
        return true;
    // A duplicate keeps its path although the answer is false, so the caller can tell a text that
    // already exists from other failures, which leave the path empty.
    if (err != platform::kDupFNErr)
        path.clear();
    return false;
}

bool GameTextFileUtils::deleteGameTextFile(const std::string& name, std::int32_t game)
{
    const std::string path = entryPath(name, game);
    if (path.empty())
        return false;
    // Removes what stands at the name itself: a link goes, what it points at stays.
    return platform::fs::removeTree(path);
}

std::optional<std::string> GameTextFileUtils::readGameText(const std::string& path)
{
    platform::fs::StoredBytes stored = platform::fs::readStoredFile(path, kGameTextMaxBytes);
    // Any status but Read gives no text; a file of zero bytes that was read still gives one, an
    // empty string.
    if (stored.status != platform::fs::ReadStatus::Read)
        return std::nullopt;
    return std::move(stored.bytes);
}

std::string GameTextFileUtils::exportImage(std::int32_t game, std::string_view text)
{
    RecordBytes header(kGameTextExportHeaderSize); // zeros past the two numbers
    // For game 3 the image begins with the number 52, then the version at offset 4; the text
    // follows right after the header.
    header.putUInt32(0, gameCode(game));
    header.putUInt32(4, kGameTextExportVersion);
    std::string image = header.bytes();
    image.append(text);
    return image;
}

bool GameTextFileUtils::exportGameTextFile(const std::string& name, std::int32_t game, const std::string& exportPath)
{
    const std::string path = gameTextPath(name, game);
    // A refused name or a missing folder ends in the same message as a file that cannot be read.
    const std::optional<std::string> text = path.empty() ? std::nullopt : readGameText(path);
    if (!text) {
        tell(ErrorKeys::kGameTextReadErr, {name});
        return false;
    }
    if (exportPath.empty()
        || platform::fs::writeFileAtomically(exportPath, exportImage(game, *text)) != platform::kNoErr) {
        tell(ErrorKeys::kGameTextExportWriteErr, {platform::fs::lastComponent(exportPath)});
        return false;
    }
    return true;
}

std::string GameTextFileUtils::notCompatibleText(std::int32_t game, std::optional<std::uint32_t> codeOfFile)
{
    const std::string first
        = formatWithStrings(kNotCompatibleFormat, {getGameArticleByNumber(game), getGameNameByNumber(game)});
    // A file of code 50 offered to game 4 is said to be no Flash Card import file and to appear to
    // be an Eye-Span file; with no code or an unknown one the second sentence is left out.
    const std::optional<std::int32_t> other = codeOfFile ? gameOfCode(*codeOfFile) : std::nullopt;
    if (!other)
        return first;
    return formatWithStrings("%@ %@",
        {first, formatWithStrings(kOtherGameFormat, {getGameArticleByNumber(*other), getGameNameByNumber(*other)})});
}

bool GameTextFileUtils::importGameTextFile(
    const std::string& importPath, std::int32_t game, const std::string& name, const GameTextCheck& check)
{
    if (!isGameNumber(game))
        return false;
    // The limit is the header plus the largest text, so an imported text stays within what
    // readGameText() accepts.
    platform::fs::StoredBytes file
        = platform::fs::readStoredFile(importPath, kGameTextExportHeaderSize + kGameTextMaxBytes);
    if (file.status != platform::fs::ReadStatus::Read) {
        tell(ErrorKeys::kGameTextImportReadErr, {platform::fs::lastComponent(importPath)});
        return false;
    }
    const std::string& bytes = file.bytes;
    // A file shorter than the header is no exchange file, whatever its first number says.
    const std::optional<std::uint32_t> code
        = bytes.size() >= 4 ? std::optional(RecordBytes(bytes, 4).uint32At(0)) : std::nullopt;
    // The code is empty for a file of under 4 bytes, and an empty optional equals no number, so
    // such a file is refused by either test.
    if (bytes.size() < kGameTextExportHeaderSize || code != gameCode(game)) {
        // A short file of this game's own code names no other game.
        LumAlert::message(notCompatibleText(game, code == gameCode(game) ? std::nullopt : code), 0, 2);
        return false;
    }
    // Checked here as well as in entryPath() so that the reason can be told; a path that comes
    // back empty below is then put down to the folder.
    if (const NameProblem problem = checkPathName(name, kMaxGameTextNameBytes); problem != NameProblem::None) {
        const std::string key = refusalKeyOf(problem, ErrorKeys::kGameTextNameNotAllowed);
        tell(key.c_str(), refusalValuesOf(key, name));
        return false;
    }
    if (name.front() == '#') {
        tell(ErrorKeys::kGameImport, {});
        return false;
    }
    const std::string path = gameTextPath(name, game);
    if (path.empty()) {
        tell(ErrorKeys::kGameFolderNotFoundErr, {getGameNameByNumber(game)});
        return false;
    }
    if (platform::fs::existsNoFollow(path)) {
        tell(ErrorKeys::kGameTextFile, {});
        return false;
    }
    // A view into the bytes held by file, which outlives both the check and the write.
    const std::string_view text = std::string_view(bytes).substr(kGameTextExportHeaderSize);
    // A missing check refuses the import too. The write comes after all the tests, so a refused
    // import leaves nothing in the folder.
    if (!check || !check(text))
        return false; // the check told the user what is wrong with the text
    if (platform::fs::writeFileAtomically(path, text) != platform::kNoErr) {
        tell(ErrorKeys::kGameTextImportWriteErr, {name});
        return false;
    }
    return true;
}
