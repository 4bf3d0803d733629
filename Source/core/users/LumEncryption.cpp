#include "core/users/LumEncryption.h"

#include "platform/passwords/PasswordHash.h"
#include "platform/text/MacRoman.h"

#include <cstdint>

namespace {

constexpr std::string_view kHashPrefix = "$argon2id$";

// The hashes we write carry a 16-byte salt and a 32-byte hash, in unpadded base64.
constexpr std::size_t kSaltChars = 22;
constexpr std::size_t kHashChars = 43;

bool isBase64(std::string_view text)
{
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'))
            return false;
    return true;
}

// True when the salt and the hash at the end of the string are whole: a file cut inside its
// hash would otherwise still decode and simply never match.
bool hasWholeSaltAndHash(std::string_view stored)
{
    const std::size_t hashStart = stored.rfind('$');
    if (hashStart == std::string_view::npos || hashStart == 0)
        return false;
    const std::size_t saltStart = stored.rfind('$', hashStart - 1);
    if (saltStart == std::string_view::npos)
        return false;
    const std::string_view salt = stored.substr(saltStart + 1, hashStart - saltStart - 1);
    const std::string_view hash = stored.substr(hashStart + 1);
    return salt.size() == kSaltChars && hash.size() == kHashChars && isBase64(salt) && isBase64(hash);
}

// The old transform turns the first byte into 1, whatever it was.
constexpr char kOldFormFirstByte = 1;

} // namespace

std::optional<std::string> LumEncryption::encryptPassword(std::string_view typedPassword)
{
    if (typedPassword.empty())
        return std::string();
    return platform::hashPassword(typedPassword);
}

LumEncryption::Match LumEncryption::checkPassword(std::string_view stored, std::string_view typedPassword)
{
    if (stored.empty())
        return typedPassword.empty() ? Match::Yes : Match::No;
    if (stored.front() == '$') {
        if (!hasWholeSaltAndHash(stored))
            return Match::Damaged;
        switch (platform::checkPassword(stored, typedPassword)) {
        case platform::PasswordCheck::Match:
            return Match::Yes;
        case platform::PasswordCheck::Mismatch:
            return Match::No;
        case platform::PasswordCheck::Malformed:
            break;
        }
        return Match::Damaged;
    }
    if (stored.front() != kOldFormFirstByte)
        return Match::Damaged;
    if (typedPassword.empty())
        return Match::No;
    // Older versions transformed the text field's Mac Roman bytes; a password that has no
    // Mac Roman form can only have been stored from its UTF-8 bytes.
    const auto macRoman = platform::utf8ToMacRoman(typedPassword);
    if (macRoman && oldTransform(macRoman->bytes()) == stored)
        return Match::YesInOldForm;
    if (oldTransform(typedPassword) == stored)
        return Match::YesInOldForm;
    return Match::No;
}

bool LumEncryption::isHashedForm(std::string_view stored)
{
    return stored.substr(0, kHashPrefix.size()) == kHashPrefix;
}

std::string LumEncryption::oldTransform(std::string_view bytes)
{
    std::string out(bytes.size(), '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::int64_t c = static_cast<std::int8_t>(static_cast<unsigned char>(bytes[i]));
        const std::int64_t r = (3 * static_cast<std::int64_t>(i) * c * c) % 255;
        out[i] = static_cast<char>(r == 0 ? 1 : r);
    }
    return out;
}
