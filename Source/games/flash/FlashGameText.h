#pragma once

#include "games/machine/GameWordRec.h"
#include "platform/text/MacRomanText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LumCat;

/// The texts of the Tachistoscope (four sets a line) and Flash Card (six sets a line) games:
/// each set stands between a pair of double quotes; what stands outside the pairs, and
/// everything after the last set's closing quote, is skipped.
class FlashGameText final {
public:
    FlashGameText() = delete;

    static constexpr int kTachistoscopeSets = 4;
    static constexpr int kFlashCardSets = 6;

    /// The sets of one line in text slots 1 to setCount of a new item, each cut to its slot;
    /// nothing when the line ends before the closing quote of its last set.
    static std::optional<GameWordRec> parseLine(std::string_view line, int setCount);
    /// The items of a whole text (the bytes of its file); nothing when a line is too long,
    /// the text ends in a lone CR (both told), a line lacks quotes or no item was read.
    static std::optional<std::vector<GameWordRec>> parseText(std::string_view bytes, int setCount);
    /// Reads the text of the list named textFile (the list's first text when the name is
    /// not in it). Nothing when the list is empty, the file cannot be read (told) or its
    /// text cannot be used (see parseText).
    static std::optional<std::vector<GameWordRec>> load(
        const LumCat& list, const platform::MacRomanText& textFile, int setCount);
    /// The name of the text load reads for textFile: textFile when the list holds it, else
    /// the list's first name; empty for an empty list.
    static std::string chosenName(const LumCat& list, const platform::MacRomanText& textFile);
};
