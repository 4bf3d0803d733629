#include "platform/PasswordHash.h"

#include <sodium.h>

#include <array>

namespace platform {

namespace {

std::optional<PasswordStrength>& forcedStrength()
{
    static std::optional<PasswordStrength> strength;
    return strength;
}

bool sodiumReady()
{
    // sodium_init answers 1 when it had already been done; only -1 is a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::optional<std::string> hashPassword(std::string_view password, PasswordStrength strength)
{
    if (!sodiumReady())
        return std::nullopt;
    strength = forcedStrength().value_or(strength);
    const bool minimum = strength == PasswordStrength::Minimum;
    const unsigned long long opsLimit =
        minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const std::size_t memLimit = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;

    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str(out.data(), password.data(), password.size(), opsLimit, memLimit) != 0)
        return std::nullopt;
    std::string hash(out.data()); // the library terminates it within the buffer
    sodium_memzero(out.data(), out.size());
    if (hash.size() > kMaxPasswordHashLength)
        return std::nullopt;
    return hash;
}

bool verifyPassword(std::string_view hash, std::string_view password)
{
    if (!sodiumReady() || hash.empty() || hash.size() > kMaxPasswordHashLength)
        return false;
    if (hash.find('\0') != std::string_view::npos)
        return false;
    // The library may read the whole buffer size, so hand it a full, terminated one.
    std::array<char, crypto_pwhash_STRBYTES> stored{};
    hash.copy(stored.data(), hash.size());
    return crypto_pwhash_str_verify(stored.data(), password.data(), password.size()) == 0;
}

void setPasswordHashStrengthForTesting(std::optional<PasswordStrength> strength)
{
    forcedStrength() = strength;
}

} // namespace platform
