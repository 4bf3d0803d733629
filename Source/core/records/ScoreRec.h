#pragma once

#include "core/records/MacRomanField.h"
#include "platform/text/MacRomanText.h"
#include "platform/text/PropertyList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Size of each name field of a score, with its terminator.
inline constexpr std::size_t kScoreNameFieldSize = 81;
/// Longest name a score keeps, in Mac Roman bytes.
inline constexpr std::size_t kMaxScoreNameBytes = kScoreNameFieldSize - 1;
/// A name field of a score, Mac Roman.
using ScoreNameField = MacRomanField<kScoreNameFieldSize>;

/// One comprehension test result. Kept in the user's score file as a dictionary (see
/// toDictionary); names are Mac Roman in memory and UTF-8 in the file.
struct ScoreRec {
    std::int32_t speedValue = 0; // words per minute
    std::int32_t percentComp = 0; // 0 to 100; -1 when the quiz was cancelled
    float seconds = 0; // when it was logged: seconds since 2001-01-01 00:00 GMT
    ScoreNameField name; // story
    ScoreNameField setName; // comprehension test set
    ScoreNameField preSetOptionSet; // forced-speed only: option set that paced it
    ScoreNameField preSetOption; // forced-speed only: option that paced it
    std::uint8_t normalMode = 0; // 1 self-paced, 0 forced-speed

    bool operator==(const ScoreRec&) const = default;

    /// Fills a name field from UTF-8 text: its Mac Roman form ("?" for a character Mac Roman
    /// lacks), cut to 80 bytes, then zeros.
    static void setField(ScoreNameField& field, std::string_view utf8);
    /// The Mac Roman form setField would store (without the zeros).
    static platform::MacRomanText fieldForm(std::string_view utf8);
    /// A name field as UTF-8 text.
    static std::string fieldText(const ScoreNameField& field);

    /// The record as a dictionary of the score file.
    platform::PlistValue toDictionary() const;
    /// A record from a dictionary of the score file: a missing or mistyped number reads as 0,
    /// a missing name as empty, a missing "NormalMode" as forced-speed.
    static ScoreRec fromDictionary(const platform::PlistValue& dictionary);
};
