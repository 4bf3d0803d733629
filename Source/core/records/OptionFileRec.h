#pragma once

#include "core/records/MacRomanField.h"
#include "core/records/OptRec.h"

#include <cstddef>

/// Longest option name, in Mac Roman bytes, as the set files keep it.
inline constexpr std::size_t kMaxOptionNameBytes = 63;
/// Longest name an added option is given (one less than the field allows).
inline constexpr std::size_t kMaxNewOptionNameBytes = 62;

/// One named option of a custom option set, in memory: the name and its reading options.
struct OptionFileRec {
    MacRomanField<kMaxOptionNameBytes + 1> name;
    OptRec options;

    bool operator==(const OptionFileRec&) const = default;
};
