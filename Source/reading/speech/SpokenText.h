#pragma once

#include "core/files/TextEncoding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A loaded text prepared for the synthesiser: its UTF-8 form, and for each of that form's
/// characters the byte offset where the character starts in the loaded bytes.
class SpokenText final {
public:
    SpokenText() = default;
    SpokenText(std::string_view bytes, TextEncoding encoding);

    const std::string& utf8() const { return mUtf8; }
    /// The byte offset of a 1-based character position, clamped into the text.
    std::int32_t byteOffsetOfCharacter(std::int32_t position) const;

private:
    std::string mUtf8;
    std::vector<std::int32_t> mCharacterStarts;
    std::int32_t mByteLength = 0;
};
