#include "core/users/LumEncryption.h"

#include "platform/MacRoman.h"
#include "platform/PasswordHash.h"

#include <cstdint>

namespace {

constexpr std::string_view kHashPrefix = "$argon2id$";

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
    if (isHashedForm(stored))
        return platform::verifyPassword(stored, typedPassword) ? Match::Yes : Match::No;
    if (typedPassword.empty())
        return Match::No;
    // Older versions transformed the text field's Mac Roman bytes; a password that has no
    // Mac Roman form can only have been stored from its UTF-8 bytes.
    const auto macRoman = platform::utf8ToMacRoman(typedPassword);
    if (macRoman && oldTransform(*macRoman) == stored)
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
