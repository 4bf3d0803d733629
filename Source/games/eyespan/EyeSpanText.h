#pragma once

#include "games/machine/GameWordRec.h"
#include "games/texts/GameTextLines.h"
#include "platform/text/MacRomanText.h"

#include <string_view>
#include <vector>

class LumCat;

/// The texts of the two Eye-Span games: one item a line of words separated by single spaces
/// (four words for Eye-Span, five for Eye-Span Comprehension, the first of them the odd word),
/// the lines read as GameTextLines reads them, a zero byte being a byte of the line.
class EyeSpanText final {
public:
    EyeSpanText() = delete;

    using Outcome = GameTextLines::Outcome;
    struct Parsed {
        Outcome outcome = Outcome::Read;
        std::vector<GameWordRec> items;
    };

    /// Reads the items of a text's bytes, each line split into words per line fields.
    static Parsed parse(std::string_view bytes, int wordsPerLine);
    /// One line as an item: the words up to the single spaces, the last word the rest of the
    /// line; a word longer than 63 bytes is cut, words a short line lacks stay empty.
    static GameWordRec itemOf(std::string_view line, int wordsPerLine);

    /// Loads the game's chosen text (the entry named textFile, else the first) into items,
    /// telling the player what went wrong. False when the game has no text, the text cannot
    /// be read, has a line too long or a CR without its LF at its end, or holds no item.
    static bool loadWords(
        const LumCat& texts, const platform::MacRomanText& textFile, int wordsPerLine, std::vector<GameWordRec>& items);
};
