#pragma once

#include <string>
#include <string_view>

/// How a typed Flash Card answer is compared with the card's answer: as a person would type
/// it. Case, accents (Bogota for Bogotá), the blanks around and between words, and "St." or
/// "St" for "Saint" (St. Paul for Saint Paul) do not count.
class TypedAnswer final {
public:
    TypedAnswer() = delete;

    /// Whether the typed answer (UTF-8) is the expected one (UTF-8).
    static bool sameAnswer(std::string_view typed, std::string_view expected);
    /// The form both are compared in: lower-case letters without accents, words separated by
    /// single blanks, "saint" for "st." and "st".
    static std::string comparable(std::string_view utf8);
};
