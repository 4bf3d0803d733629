#include "reading/speech/SpokenText.h"

#include "platform/text/MacRoman.h"

namespace {

// Length of the well-formed UTF-8 sequence starting at i, or 0 when none starts there.
std::size_t sequenceLength(std::string_view bytes, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (i + length > bytes.size())
        return 0;
    return platform::isValidUtf8(bytes.substr(i, length)) ? length : 0;
}

} // namespace

SpokenText::SpokenText(std::string_view bytes, TextEncoding encoding)
    : mByteLength(static_cast<std::int32_t>(bytes.size()))
{
    mCharacterStarts.reserve(bytes.size());
    if (encoding == TextEncoding::MacRoman) {
        // Every Mac Roman byte is one character.
        mUtf8 = platform::macRomanToUtf8(platform::MacRomanText(bytes));
        for (std::size_t i = 0; i < bytes.size(); ++i)
            mCharacterStarts.push_back(static_cast<std::int32_t>(i));
    } else {
        mUtf8.reserve(bytes.size());
        for (std::size_t i = 0; i < bytes.size();) {
            const std::size_t length = sequenceLength(bytes, i);
            mCharacterStarts.push_back(static_cast<std::int32_t>(i));
            if (length == 0) {
                // A stray byte is spoken as nothing in particular, one character wide.
                mUtf8 += '?';
                ++i;
            } else {
                mUtf8.append(bytes.substr(i, length));
                i += length;
            }
        }
    }
    // The synthesiser stops at a NUL; speak it as a blank instead.
    for (char& c : mUtf8) {
        if (c == '\0')
            c = ' ';
    }
}

std::int32_t SpokenText::byteOffsetOfCharacter(std::int32_t position) const
{
    if (position < 1 || mCharacterStarts.empty())
        return 0;
    const auto index = static_cast<std::size_t>(position - 1);
    if (index >= mCharacterStarts.size())
        return mByteLength;
    return mCharacterStarts[index];
}
