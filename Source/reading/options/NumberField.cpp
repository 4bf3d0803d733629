/*
 * Turns typed text into a bounded number and keeps it within a field's limits, with no error
 * result for odd input.
 */
#include "reading/options/NumberField.h"

#include <algorithm>
#include <cstdint>

namespace NumberField {

std::int32_t read(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    std::int64_t value = 0;
    // Capping after each digit keeps the product within 64 bits however long the text is:
    // 123456789 reaches 9999999 at its eighth digit and stays there.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min<std::int64_t>(value * 10 + (text[at] - '0'), kTypedMagnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t clamp(std::int32_t value, std::int32_t minimum, std::int32_t maximum)
{
    return std::max(minimum, std::min(value, maximum));
}

std::int32_t step(std::int32_t value, std::int32_t delta, std::int32_t minimum, std::int32_t maximum)
{
    // Added in 64 bits, since INT32_MAX plus 1 would overflow in 32.
    return clamp(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t {value} + delta, INT32_MIN, INT32_MAX)),
        minimum, maximum);
}

} // namespace NumberField
