#pragma once

#include <cstdint>
#include <string_view>

/// The rules every number field of the option dialogs follows: how its text reads as a
/// number, how it is brought within its limits when its editing ends, and how the stepper
/// beside it moves it.
namespace NumberField {

/// Largest magnitude a typed number keeps: far beyond every field's limits, and small enough
/// that a speed in it converts between the units without overflow.
inline constexpr std::int32_t kTypedMagnitude = 9999999;

/// The number at the start of the text: optional white space, an optional sign, then
/// digits up to the first byte that is not one. A text without digits reads as 0; more
/// digits than kTypedMagnitude holds read as that magnitude with the sign.
std::int32_t read(std::string_view text);
/// The value within the limits: below the lower becomes the lower, above the upper the upper.
std::int32_t clamp(std::int32_t value, std::int32_t minimum, std::int32_t maximum);
/// A stepper's click: the step (plus or minus) added to the value, then clamped.
std::int32_t step(std::int32_t value, std::int32_t delta, std::int32_t minimum, std::int32_t maximum);

} // namespace NumberField
