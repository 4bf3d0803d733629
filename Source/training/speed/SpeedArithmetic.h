#pragma once

#include <cstdint>

/// The arithmetic every speed rule shares: the characters a word counts for, a factor's product
/// made whole, and a speed in any unit converted to words per minute.
namespace SpeedArithmetic {

/// Only for when no text is known: a run is paced by its own text's letters (TextPace).
inline constexpr std::int64_t kCharsPerWord = 5;

/// Truncated toward zero; a product beyond any speed stays far beyond it instead of wrapping,
/// and a value that is not a number gives 0.
std::int64_t truncated(double value);

/// A speed in the unit given (0 WPM, 1 CPS, 2 CPM; anything else counts as WPM) in words per
/// minute.
std::int64_t wordsPerMinute(std::int64_t speed, std::int32_t unit);

} // namespace SpeedArithmetic
