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
    Minimum, // the library's smallest limits: for tests only
};

/// Longest hash string hashPassword gives, without its terminator.
inline constexpr std::size_t kMaxPasswordHashLength = 127;

/// A fresh salted hash of the password's bytes; nothing when the library could not be
/// started or could not get the memory it needs.
std::optional<std::string> hashPassword(
    std::string_view password, PasswordStrength strength = PasswordStrength::Interactive);

/// What a stored hash says about a typed password.
enum class PasswordCheck {
    Match,
    Mismatch,
    Malformed, // not a hash string of ours, or one whose limits are far above ours: never run
};

/// Checks the password against the hash. Only argon2 hash strings whose limits are within a
/// small multiple of the interactive ones are run, so a planted hash cannot make a logon take
/// seconds and a gigabyte.
PasswordCheck checkPassword(std::string_view hash, std::string_view password);

/// True when the password's bytes give the hash (checkPassword answers Match).
bool verifyPassword(std::string_view hash, std::string_view password);

/// True when the hash is a well-formed argon2 hash string whose limits checkPassword runs.
bool isAcceptableHash(std::string_view hash);

/// Makes every hash use the given strength, whatever its caller asks for; an empty value
/// restores the callers' choice. Tests use the minimum strength so that they run fast.
void setPasswordHashStrengthForTesting(std::optional<PasswordStrength> strength);

/// How many hashes the library has computed so far (made or checked): tests read it to see
/// that a refused hash string never reached the library.
unsigned long long passwordHashesRunForTesting();

} // namespace platform
