#pragma once

#include <cctype>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lumtest {

/// Bytes from hex digits; blanks between them are ignored ("2c010000 ff").
inline std::string hexBytes(const std::string& hex)
{
    std::string digits;
    for (char c : hex)
        if (!std::isspace(static_cast<unsigned char>(c)))
            digits += c;
    if (digits.size() % 2 != 0)
        throw std::invalid_argument("odd number of hex digits: " + hex);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return out;
}

/// A record image of size zero bytes with hex fragments written at their offsets.
inline std::string imageOf(std::size_t size, const std::vector<std::pair<std::size_t, std::string>>& fragments)
{
    std::string image(size, '\0');
    for (const auto& [offset, hex] : fragments) {
        const std::string bytes = hexBytes(hex);
        if (offset + bytes.size() > size)
            throw std::out_of_range("fragment past the end of the image");
        image.replace(offset, bytes.size(), bytes);
    }
    return image;
}

/// Bytes as hex, for readable failure messages.
inline std::string toHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

} // namespace lumtest
