#include "platform/text/MacRoman.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <utility>

namespace platform {
namespace {

// One converter per direction, opened once; the program converts on the main thread only,
// but tests may run conversions from several threads, hence thread_local.
class Converter final {
public:
    Converter(const char* to, const char* from)
        : mHandle(iconv_open(to, from))
    {
    }
    ~Converter()
    {
        if (mHandle != reinterpret_cast<iconv_t>(-1))
            iconv_close(mHandle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input; on an unconvertible or invalid sequence either stops
    // (answers false) or, with a substitute, writes it and skips one input character.
    bool convert(std::string_view in, std::string& out, const char* substitute)
    {
        out.clear();
        if (mHandle == reinterpret_cast<iconv_t>(-1))
            return false;
        iconv(mHandle, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buffer[4096];
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(mHandle, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            if (rc != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            if (!substitute)
                return false;
            out.append(substitute);
            const size_t skip = badSequenceLength(src, srcLeft);
            src += skip;
            srcLeft -= skip;
            iconv(mHandle, nullptr, nullptr, nullptr, nullptr);
        }
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        iconv(mHandle, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        return true;
    }

private:
    static size_t utf8SequenceLength(unsigned char lead)
    {
        if (lead >= 0xF0 && lead <= 0xF4)
            return 4;
        if (lead >= 0xE0)
            return lead <= 0xEF ? 3 : 1;
        if (lead >= 0xC2 && lead <= 0xDF)
            return 2;
        return 1;
    }

    // The bytes of the character iconv stopped at: its lead byte and the continuation bytes
    // that follow it, at most as many as the lead announces, so that good text right after a
    // broken sequence is kept.
    static size_t badSequenceLength(const char* p, size_t left)
    {
        const size_t announced = utf8SequenceLength(static_cast<unsigned char>(*p));
        size_t n = 1;
        while (n < announced && n < left && (static_cast<unsigned char>(p[n]) & 0xC0u) == 0x80u)
            ++n;
        return n;
    }

    iconv_t mHandle;
};

Converter& toMacRoman()
{
    thread_local Converter c("MACINTOSH", "UTF-8");
    return c;
}

Converter& fromMacRoman()
{
    thread_local Converter c("UTF-8", "MACINTOSH");
    return c;
}

// Past the ASCII bytes from p on. Text is mostly ASCII, so they go eight at a time.
const unsigned char* skipAscii(const unsigned char* p, const unsigned char* end)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    for (std::uint64_t word; end - p >= 8; p += 8) {
        std::memcpy(&word, p, sizeof word);
        if ((word & kHighBits) != 0)
            break;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

bool isAscii(std::string_view s)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(s.data());
    return skipAscii(begin, begin + s.size()) == begin + s.size();
}

} // namespace

std::optional<MacRomanText> utf8ToMacRoman(std::string_view utf8)
{
    if (isAscii(utf8))
        return MacRomanText(utf8);
    if (!isValidUtf8(utf8))
        return std::nullopt;
    std::string out;
    if (!toMacRoman().convert(utf8, out, nullptr))
        return std::nullopt;
    return MacRomanText(std::move(out));
}

MacRomanText utf8ToMacRomanLossy(std::string_view utf8)
{
    if (isAscii(utf8))
        return MacRomanText(utf8);
    std::string out;
    toMacRoman().convert(utf8, out, "?");
    return MacRomanText(std::move(out));
}

std::string firstCharacterWithoutMacRoman(std::string_view utf8)
{
    if (utf8ToMacRoman(utf8))
        return {};
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // A byte that cannot lead a sequence stands alone.
        const std::size_t length = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string_view character = utf8.substr(at, std::min(length, utf8.size() - at));
        if (!utf8ToMacRoman(character))
            return std::string(character);
        at += character.size();
    }
    return std::string(utf8.substr(0, 1));
}

std::string macRomanToUtf8(const MacRomanText& macRoman)
{
    if (isAscii(macRoman.bytes()))
        return macRoman.bytes();
    std::string out;
    fromMacRoman().convert(macRoman.bytes(), out, "?");
    return out;
}

bool isValidUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            // A lone ASCII byte among others, as the blanks of a text in another script.
            ++p;
            if (p < end && *p < 0x80)
                p = skipAscii(p, end);
            continue;
        }
        size_t len;
        unsigned int min;
        unsigned int cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            min = 0x80;
            cp = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            min = 0x800;
            cp = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            min = 0x10000;
            cp = c & 0x07u;
        } else {
            return false;
        }
        if (static_cast<size_t>(end - p) < len)
            return false;
        for (size_t i = 1; i < len; ++i) {
            if ((p[i] & 0xC0u) != 0x80u)
                return false;
            cp = (cp << 6) | (p[i] & 0x3Fu);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += len;
    }
    return true;
}

} // namespace platform
