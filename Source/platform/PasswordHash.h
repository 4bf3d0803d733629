#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The one place that talks to libsodium: salted, deliberately slow password hashes
// (argon2id) in libsodium's self-describing string form, "$argon2id$v=19$m=...".
namespace platform {

enum class PasswordStrength {
    Interactive, // about a fifth of a second and 64 MiB: what stored passwords use
    Minimum,     // the library's smallest limits: for tests only
};

/// Longest hash string hashPassword gives, without its terminator.
inline constexpr std::size_t kMaxPasswordHashLength = 127;

/// A fresh salted hash of the password's bytes; nothing when the library could not be
/// started or could not get the memory it needs.
std::optional<std::string> hashPassword(std::string_view password,
                                        PasswordStrength strength = PasswordStrength::Interactive);

/// True when the password's bytes give the hash (whatever limits the hash was made with).
/// False for anything that is not a well-formed hash string.
bool verifyPassword(std::string_view hash, std::string_view password);

/// Makes every hash use the given strength, whatever its caller asks for; an empty value
/// restores the callers' choice. Tests use the minimum strength so that they run fast.
void setPasswordHashStrengthForTesting(std::optional<PasswordStrength> strength);

} // namespace platform
