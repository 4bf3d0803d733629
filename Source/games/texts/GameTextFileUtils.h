#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The games are numbered 1 Eye-Span, 2 Eye-Span Comprehension, 3 Tachistoscope Flash and
/// Recall, 4 Flash Card, 5 Search/Scan.
inline constexpr std::int32_t kFirstGameNumber = 1;
inline constexpr std::int32_t kLastGameNumber = 5;

/// Longest game text name, in Mac Roman bytes: the name field of a game record.
inline constexpr std::size_t kMaxGameTextNameBytes = 255;
/// The largest game text read: far beyond any text of lines of at most 255 bytes a player
/// works through, small enough that reading a planted file never strains memory.
inline constexpr std::uint64_t kGameTextMaxBytes = 4 * 1024 * 1024;
/// The header of a game text exchange file: game code, version, 200 zero bytes.
inline constexpr std::size_t kGameTextExportHeaderSize = 208;
inline constexpr std::uint32_t kGameTextExportVersion = 3;

/// The check an import passes the incoming text through before anything is written (the
/// game's own line-format check, which tells the user what is wrong); true lets it in.
using GameTextCheck = std::function<bool(std::string_view text)>;

/// The game texts of "Library/Game<n>/" in the data folder, one text per file, and their
/// ".exp" exchange files. Names are UTF-8 in the program and must pass the path-name check;
/// nothing outside the game's own folder is ever written or removed, and texts are read
/// without following links, without waiting on pipes and never past kGameTextMaxBytes.
class GameTextFileUtils final {
public:
    GameTextFileUtils() = delete;

    static bool isGameNumber(std::int32_t game);
    /// The game's name ("Eye-Span" ...); empty for a number outside 1 to 5.
    static std::string getGameNameByNumber(std::int32_t game);
    /// The article used before the game's name in messages ("an" or "a").
    static std::string getGameArticleByNumber(std::int32_t game);
    /// The code an exchange file of the game begins with: 49 + the game number.
    static std::uint32_t gameCode(std::int32_t game);
    /// The game whose code this is; nothing when it is no game's.
    static std::optional<std::int32_t> gameOfCode(std::uint32_t code);

    /// The game's folder path, ending in "/"; empty for a number outside 1 to 5.
    static std::string gameFolderPath(std::int32_t game);
    /// The game's folder, when it exists as a folder of the data folder (not a link leading
    /// out of it): 0 and the path, else a file-system code.
    static std::int32_t getParentRef(std::string& folder, std::int32_t game);
    /// The path of a text in the game's folder for a name that passes the check; empty
    /// otherwise (and when that entry is a link leading out of the data folder).
    static std::string gameTextPath(const std::string& name, std::int32_t game);
    /// 0 and the text's path when that text exists; else a file-system code.
    static std::int32_t getFileRef(std::string& path, const std::string& name, std::int32_t game);
    /// Creates a new empty text: true with its path. False when the folder or name is not
    /// usable or the file cannot be made; when a text of that name exists already, false with
    /// the existing text's path.
    static bool createFileRef(std::string& path, const std::string& name, std::int32_t game);
    /// Removes the named entry of the game's folder and only that entry (a link is removed
    /// itself, never what it points at); false when the folder or name is not usable.
    static bool deleteGameTextFile(const std::string& name, std::int32_t game);

    /// A game text's bytes, exactly as stored; nothing when the path holds no regular file
    /// (a link, folder or pipe) or a file larger than kGameTextMaxBytes, or cannot be read.
    static std::optional<std::string> readGameText(const std::string& path);

    /// Writes the exchange file of the text: game code, version, 200 zero bytes, then the
    /// text's bytes verbatim, atomically. False, and the user told why, when the text cannot
    /// be read or the file cannot be written; nothing is then written.
    static bool exportGameTextFile(const std::string& name, std::int32_t game, const std::string& exportPath);
    /// The exchange file's header and text, built in memory.
    static std::string exportImage(std::int32_t game, std::string_view text);

    /// Brings the text of an exchange file into the game under a new name. Refused, with the
    /// reason told and nothing written: an unreadable or oversized file, one shorter than its
    /// header or of another game or kind (the message names that game when the code is
    /// another game's), a name that fails the check or begins with "#", a name in use, and a
    /// text the check turns down. The new text is written atomically. True when it was.
    static bool importGameTextFile(
        const std::string& importPath, std::int32_t game, const std::string& name, const GameTextCheck& check);
    /// The message shown for an exchange file that is not the game's (codeOfFile its first
    /// number, when it has one).
    static std::string notCompatibleText(std::int32_t game, std::optional<std::uint32_t> codeOfFile);
};
