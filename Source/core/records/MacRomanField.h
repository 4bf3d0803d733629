#pragma once

#include "platform/text/MacRomanText.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>

class RecordReader;
class RecordWriter;
class RecordSize;

/// A fixed-size text field of a stored record: N bytes of zero-terminated Mac Roman. The
/// bytes are the record layout's business (the field-list walkers read and write them); the
/// rest of the program sees the text only as MacRomanText, so a field can never be taken for
/// the program's UTF-8 text. A field without a terminator reads as all of its bytes.
template<std::size_t N> class MacRomanField final {
    static_assert(N > 1, "a text field needs room for a character and its terminator");

public:
    /// Longest text the field holds.
    static constexpr std::size_t kMaxBytes = N - 1;

    /// The text, up to its terminator.
    platform::MacRomanText text() const { return platform::MacRomanText(view()); }
    /// The text when the field holds a terminator; nothing when all N bytes are text.
    std::optional<platform::MacRomanText> terminatedText() const
    {
        if (::strnlen(mBytes, N) == N)
            return std::nullopt;
        return text();
    }
    /// Puts text in, cut to kMaxBytes, the rest zeroed.
    void setText(const platform::MacRomanText& text)
    {
        const std::size_t n = text.size() < kMaxBytes ? text.size() : kMaxBytes;
        std::memset(mBytes, 0, N);
        std::memcpy(mBytes, text.bytes().data(), n);
    }
    /// Puts text in, cut to kMaxBytes, with its terminator; the bytes after the terminator
    /// stay as they were, for a field whose tail is kept as stored.
    void replaceText(const platform::MacRomanText& text)
    {
        const std::size_t n = text.size() < kMaxBytes ? text.size() : kMaxBytes;
        std::memcpy(mBytes, text.bytes().data(), n);
        mBytes[n] = '\0';
    }
    /// Zeroes everything from maxBytes on when the text runs longer than that; a shorter text
    /// and the bytes after it stay as they are.
    void cutAt(std::size_t maxBytes)
    {
        if (size() > maxBytes && maxBytes < N)
            std::memset(mBytes + maxBytes, 0, N - maxBytes);
    }
    bool empty() const { return mBytes[0] == '\0'; }
    /// Bytes of the text, up to its terminator.
    std::size_t size() const { return ::strnlen(mBytes, N); }

    /// Byte for byte over the whole field, what follows the terminator included.
    bool operator==(const MacRomanField&) const = default;

private:
    std::string_view view() const { return std::string_view(mBytes, ::strnlen(mBytes, N)); }

    friend class RecordReader;
    friend class RecordWriter;
    friend class RecordSize;

    char mBytes[N] = {};
};
