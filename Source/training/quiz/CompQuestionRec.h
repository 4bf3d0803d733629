#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

/// One question of a quiz as the test editor holds it: its text, the texts of its nine choice
/// slots A to I, and which slot is the correct one. Texts are UTF-8; an empty text is an
/// unfilled question or choice.
struct CompQuestionRec {
    static constexpr int kMaxChoices = 9;
    /// Longest question or choice text, in Mac Roman characters (one byte each).
    static constexpr std::size_t kMaxTextBytes = 254;

    std::int32_t nCorrectAnswer = 0; // slot 0 (A) to 8 (I)
    std::string sQuestion;
    std::array<std::string, kMaxChoices> sAnswer;

    bool filled() const { return !sQuestion.empty(); }
    /// The number of filled choice slots.
    int filledChoices() const;

    bool operator==(const CompQuestionRec&) const = default;
};

/// The letter of a choice slot: 'A' for slot 0 to 'I' for slot 8.
inline char choiceLetter(int slot)
{
    return static_cast<char>('A' + slot);
}
