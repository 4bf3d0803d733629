#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lumfuzz {

/// Stops the run when a property of the parse is broken, so the fuzzer keeps the input that
/// broke it (and the seed runner fails); a crash alone is not the only finding.
void check(bool holds, std::string_view what);

/// The input as a byte string.
inline std::string bytesOf(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// Shows two byte strings that should have been equal, then stops.
void checkSameBytes(const std::string& first, const std::string& second, std::string_view what);

} // namespace lumfuzz
