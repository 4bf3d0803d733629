#pragma once

#include "training/readability/WordListFile.h"

#include <string_view>

/// Decides whether an upper-cased word is familiar for the Spache grade and for the New
/// Dale-Chall score: by the word lists and by fixed rules for possessives, numbers, money,
/// ordinals, signs and units. Keeps a reference to the lists.
class FamiliarWords final {
public:
    explicit FamiliarWords(const WordLists& lists)
        : mLists(lists)
    {
    }

    enum class List { Spache, DaleChall };

    [[nodiscard]] bool isSpacheFamiliar(std::string_view word) const;
    [[nodiscard]] bool spacheSpecialFamiliar(std::string_view word) const;
    [[nodiscard]] bool isDaleChallFamiliar(std::string_view word) const;
    [[nodiscard]] bool daleChallSpecialFamiliar(std::string_view word) const;
    /// A word with hyphens whose every part, empty parts included, is familiar by the list's
    /// test; a word without a hyphen is not familiar by this rule.
    [[nodiscard]] bool isHyphenatedFamiliar(std::string_view word, List list) const;

private:
    [[nodiscard]] bool isFamiliar(std::string_view word, List list) const;

    const WordLists& mLists;
};
