/*
 * Edits the fixed line buffers in place, keeping each NUL-terminated within its 512 bytes.
 */
#include "reading/engine/DisplayLines.h"

#include <algorithm>
#include <cstring>

namespace {

bool isContinuationByte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

bool removeTrailingBlanks(LineBuffer& s)
{
    const std::size_t n = lineLength(s);
    if (n == 0 || s[n - 1] != ' ')
        return false;
    s[n - 1] = 0;
    return true;
}

std::int32_t addTrailingBlank(LineBuffer& s)
{
    // The length returned is the same whether or not the blank went in; a line of 511 bytes stays
    // as it is.
    const std::size_t n = lineLength(s);
    if (n + 1 < s.size()) {
        s[n] = ' ';
        s[n + 1] = 0;
    }
    return static_cast<std::int32_t>(n);
}

std::size_t fittingBytes(std::string_view bytes, std::size_t room, TextEncoding encoding)
{
    std::size_t take = std::min(bytes.size(), room);
    // A cut inside a UTF-8 character would leave half of it: the whole character stays out.
    if (encoding == TextEncoding::Utf8 && take < bytes.size()) {
        // Looks at the first byte left out: for 61 C3 A9 with room for 2, that is A9, so the cut
        // moves back to 1.
        while (take > 0 && isContinuationByte(static_cast<unsigned char>(bytes[take])))
            --take;
    }
    return take;
}

void appendBytes(LineBuffer& s, std::string_view bytes, TextEncoding encoding)
{
    const std::size_t n = lineLength(s);
    const std::size_t take = fittingBytes(bytes, s.size() - 1 - n, encoding);
    std::memcpy(s.data() + n, bytes.data(), take);
    s[n + take] = 0;
}
