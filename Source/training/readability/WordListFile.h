#pragma once

#include "training/readability/WordList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The two familiar-word lists of the readability statistics.
struct WordLists {
    WordList spache;
    WordList daleChall;
};

/// The resource file "wrds": the Spache words one per line, a line "!!!", the Dale-Chall words,
/// every line ended by CR LF, every byte stored with kByteOffset added (modulo 256).
class WordListFile final {
public:
    WordListFile() = delete;

    static constexpr const char* kFileName = "wrds";
    static constexpr std::uint8_t kByteOffset = 0x4C;
    static constexpr const char* kListSeparator = "!!!";
    /// Far beyond any list we ship; a larger file is not read at all.
    static constexpr std::uint64_t kMaxFileBytes = 4 * 1024 * 1024;

    /// The file in the resource folder; nothing when it is missing, not a plain file, too large
    /// or unreadable.
    [[nodiscard]] static std::optional<WordLists> loadWordLists();
    [[nodiscard]] static std::optional<WordLists> loadWordLists(const std::string& path);

    /// The lists of the file's bytes. Lines split at CR LF; a last line without its CR LF is
    /// not taken; empty lines are skipped; longer words are cut to the list's longest length
    /// (so a long line never runs into the next one); words are upper-cased.
    static WordLists decode(std::string_view bytes);

    /// The file's bytes for two lists of words: each upper-cased and sorted by its bytes.
    static std::string encode(std::vector<std::string> spache, std::vector<std::string> daleChall);
};
