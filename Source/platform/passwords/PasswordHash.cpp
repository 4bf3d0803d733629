#include "platform/passwords/PasswordHash.h"

#include <sodium.h>

#include <array>

namespace platform {

namespace {

std::optional<PasswordStrength>& forcedStrength()
{
    static std::optional<PasswordStrength> strength;
    return strength;
}

unsigned long long& hashesRun()
{
    static unsigned long long count = 0;
    return count;
}

bool sodiumReady()
{
    // sodium_init answers 1 when it had already been done; only -1 is a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

struct HashLimits {
    unsigned long long memoryKiB = 0;
    unsigned long long passes = 0;
    unsigned long long lanes = 0;
};

// Reads a decimal number of at most 12 digits at the front of the text and drops it.
std::optional<unsigned long long> takeNumber(std::string_view& text)
{
    std::size_t digits = 0;
    unsigned long long value = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        if (digits == 12)
            return std::nullopt;
        value = value * 10 + static_cast<unsigned long long>(text[digits] - '0');
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    text.remove_prefix(digits);
    return value;
}

bool takePrefix(std::string_view& text, std::string_view prefix)
{
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The limits of "$argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash>" (or "$argon2i$..."); nothing
// for any other text.
std::optional<HashLimits> readHashLimits(std::string_view text)
{
    if (!takePrefix(text, "$argon2id$") && !takePrefix(text, "$argon2i$"))
        return std::nullopt;
    if (!takePrefix(text, "v=19$"))
        return std::nullopt;
    HashLimits limits;
    std::optional<unsigned long long> m, t, p;
    if (!takePrefix(text, "m=") || !(m = takeNumber(text)) || !takePrefix(text, ",t=") || !(t = takeNumber(text))
        || !takePrefix(text, ",p=") || !(p = takeNumber(text)) || !takePrefix(text, "$"))
        return std::nullopt;
    const std::size_t saltEnd = text.find('$');
    if (saltEnd == 0 || saltEnd == std::string_view::npos || saltEnd + 1 >= text.size())
        return std::nullopt;
    limits.memoryKiB = *m;
    limits.passes = *t;
    limits.lanes = *p;
    return limits;
}

} // namespace

std::optional<std::string> hashPassword(std::string_view password, PasswordStrength strength)
{
    if (!sodiumReady())
        return std::nullopt;
    strength = forcedStrength().value_or(strength);
    const bool minimum = strength == PasswordStrength::Minimum;
    const unsigned long long opsLimit = minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const std::size_t memLimit = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;

    std::array<char, crypto_pwhash_STRBYTES> out {};
    ++hashesRun();
    if (crypto_pwhash_str(out.data(), password.data(), password.size(), opsLimit, memLimit) != 0)
        return std::nullopt;
    std::string hash(out.data()); // the library terminates it within the buffer
    sodium_memzero(out.data(), out.size());
    if (hash.size() > kMaxPasswordHashLength)
        return std::nullopt;
    return hash;
}

bool isAcceptableHash(std::string_view hash)
{
    if (hash.empty() || hash.size() > kMaxPasswordHashLength || hash.find('\0') != std::string_view::npos)
        return false;
    const auto limits = readHashLimits(hash);
    // Twice our own interactive limits: the slowest hash we run still answers in well under
    // a second, whatever a planted ".PSWD" asks for.
    constexpr unsigned long long kMostMemoryKiB = 2 * (crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024);
    constexpr unsigned long long kMostPasses = 2 * crypto_pwhash_OPSLIMIT_INTERACTIVE;
    return limits && limits->memoryKiB >= 8 && limits->memoryKiB <= kMostMemoryKiB && limits->passes >= 1
        && limits->passes <= kMostPasses && limits->lanes == 1;
}

PasswordCheck checkPassword(std::string_view hash, std::string_view password)
{
    if (!isAcceptableHash(hash))
        return PasswordCheck::Malformed;
    if (!sodiumReady())
        return PasswordCheck::Mismatch;
    // The library may read the whole buffer size, so hand it a full, terminated one.
    std::array<char, crypto_pwhash_STRBYTES> stored {};
    hash.copy(stored.data(), hash.size());
    ++hashesRun();
    return crypto_pwhash_str_verify(stored.data(), password.data(), password.size()) == 0 ? PasswordCheck::Match
                                                                                          : PasswordCheck::Mismatch;
}

bool verifyPassword(std::string_view hash, std::string_view password)
{
    return checkPassword(hash, password) == PasswordCheck::Match;
}

void setPasswordHashStrengthForTesting(std::optional<PasswordStrength> strength)
{
    forcedStrength() = strength;
}

unsigned long long passwordHashesRunForTesting()
{
    return hashesRun();
}

} // namespace platform
