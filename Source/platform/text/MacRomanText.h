#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// Text as Mac Roman bytes, the encoding of record fields and of stored stories, quizzes,
/// drill and game texts and course files. A type of its own so that stored bytes and the
/// program's UTF-8 text cannot be mistaken for each other: it is made only explicitly, from
/// bytes read or to be written, and turns into UTF-8 only through macRomanToUtf8.
class MacRomanText final {
public:
    MacRomanText() = default;
    explicit MacRomanText(std::string bytes)
        : mBytes(std::move(bytes))
    {
    }
    explicit MacRomanText(std::string_view bytes)
        : mBytes(bytes)
    {
    }
    explicit MacRomanText(const char* bytes)
        : mBytes(bytes ? bytes : "")
    {
    }

    /// A fixed-size record field, up to its first NUL (all of it when it holds none).
    template<std::size_t N> static MacRomanText fromField(const char (&field)[N])
    {
        return MacRomanText(std::string_view(field, ::strnlen(field, N)));
    }

    /// The stored bytes, for writing to a record field or a file and for byte-wise work.
    const std::string& bytes() const { return mBytes; }
    const char* c_str() const { return mBytes.c_str(); }
    std::size_t size() const { return mBytes.size(); }
    /// The text cut to its first maxBytes bytes (all of it when it is no longer).
    MacRomanText cut(std::size_t maxBytes) const { return MacRomanText(std::string_view(mBytes).substr(0, maxBytes)); }
    bool empty() const { return mBytes.empty(); }

    MacRomanText& operator+=(const MacRomanText& more)
    {
        mBytes += more.mBytes;
        return *this;
    }
    friend MacRomanText operator+(MacRomanText a, const MacRomanText& b) { return a += b; }

    friend bool operator==(const MacRomanText& a, const MacRomanText& b) { return a.mBytes == b.mBytes; }
    friend bool operator!=(const MacRomanText& a, const MacRomanText& b) { return a.mBytes != b.mBytes; }
    /// Byte order, as strcmp orders the stored names (no <=>: moc cannot read <compare>).
    friend bool operator<(const MacRomanText& a, const MacRomanText& b) { return a.mBytes < b.mBytes; }

private:
    std::string mBytes;
};

/// Copies text into a fixed-size record field, cut to fit with room for the NUL, the rest
/// zeroed.
template<std::size_t N> void putField(char (&field)[N], const MacRomanText& text)
{
    const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    std::memset(field, 0, N);
    std::memcpy(field, text.bytes().data(), n);
}

} // namespace platform
