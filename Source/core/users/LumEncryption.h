#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Longest content of a ".PSWD" file before its terminating NUL byte.
inline constexpr std::size_t kMaxStoredPasswordBytes = 127;

/// How passwords are kept: the stored form of a password is a salted argon2id hash of its
/// UTF-8 bytes ("$argon2id$..."), or nothing at all for an empty password. Files written by
/// older versions hold the old byte transform instead; they are still recognised so that their
/// users can log on once, after which the caller rewrites them as hashes.
class LumEncryption final {
public:
    LumEncryption() = delete;

    enum class Match {
        No,
        Yes,
        YesInOldForm, // correct, but the stored form is the old transform: store a hash now
        Damaged, // the stored form is neither a hash we run nor the old transform: never matches
    };

    /// The stored form of a typed password: empty for an empty password, else a fresh hash.
    /// Nothing when hashing failed.
    static std::optional<std::string> encryptPassword(std::string_view typedPassword);

    /// Checks a typed password against a stored form (the content of ".PSWD" without its NUL).
    /// A hash string that is cut short or names limits far above ours is Damaged and never
    /// run; so is a text that the old transform cannot have given (its first byte is always 1).
    static Match checkPassword(std::string_view stored, std::string_view typedPassword);

    /// True when the stored form is a hash (rather than empty or the old transform).
    static bool isHashedForm(std::string_view stored);

    /// The old transform, kept only to recognise old files: byte i, taken as a signed 8-bit
    /// number c, becomes (3 * i * c * c) mod 255, or 1 where that is 0.
    static std::string oldTransform(std::string_view bytes);
};
