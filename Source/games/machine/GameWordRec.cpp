#include "games/machine/GameWordRec.h"

#include <algorithm>
#include <cstring>

namespace {

void copyCut(char* field, std::size_t size, std::string_view bytes)
{
    const std::size_t n = std::min(bytes.size(), size - 1);
    std::memset(field, 0, size);
    std::memcpy(field, bytes.data(), n);
}

std::string_view terminated(const char* field, std::size_t size)
{
    return {field, strnlen(field, size)};
}

} // namespace

platform::MacRomanText GameWordRec::textField(int index) const
{
    if (index < 1 || index > kTextFieldCount)
        return {};
    return platform::MacRomanText(terminated(text[index - 1], kTextFieldSize));
}

void GameWordRec::setTextField(int index, std::string_view bytes)
{
    if (index < 1 || index > kTextFieldCount)
        return;
    copyCut(text[index - 1], kTextFieldSize, bytes);
}

std::string_view GameWordRec::wordText() const
{
    return terminated(word, kWordSize);
}

void GameWordRec::setWord(std::string_view bytes)
{
    copyCut(word, kWordSize, bytes);
}
