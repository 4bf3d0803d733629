#pragma once

#include "games/machine/GameWordRec.h"

#include <string>
#include <string_view>
#include <vector>

/// The tokens of a Search/Scan text, in text order: a word (the bytes up to the next blank or
/// CR), a run of blanks, or a line end (a CR, with the byte after it dropped: the LF of CR LF).
/// A token read from the text holds at most kMaxTokenBytes bytes, a longer run of blanks
/// going on in the next token; a token kept in an item's word field is split into pieces of
/// at most 40 bytes, so that nothing is cut off a page. A CR that is the text's last byte is
/// a line end too.
class ScanTokens final {
public:
    ScanTokens() = delete;

    static constexpr std::size_t kMaxTokenBytes = 255;
    static constexpr std::size_t kWordBytes = GameWordRec::kWordSize - 1;
    static constexpr char kLineEnd = '\r';
    static constexpr char kBlank = ' ';

    /// The tokens as the reader takes them from the text (pieces of up to 255 bytes). Zero
    /// bytes add nothing to a word: a word field is a C string.
    static std::vector<std::string> tokenize(std::string_view bytes);
    /// One item a token, each token split into pieces that fit the word field.
    static std::vector<GameWordRec> items(std::string_view bytes);

    static bool isLineEnd(const GameWordRec& item) { return item.wordText().bytes() == std::string_view(&kLineEnd, 1); }
    /// A word: a token whose first byte is neither a CR nor a blank.
    static bool isWord(std::string_view token);
    static bool isWord(const platform::MacRomanText& token) { return isWord(std::string_view(token.bytes())); }
    /// Whether the text holds at least one word (a text of none cannot be played).
    static bool hasWord(const std::vector<GameWordRec>& items);
};
