/*
 * Keeps a list of UTF-8 texts and answers searches, comparisons and ordering without regard to
 * case. Mac Roman text is converted on its way in, so searches compare UTF-8 with UTF-8, and
 * getCString converts back on the way out. Searching and comparing share foldCase, so a text
 * reported as a duplicate is also one that equalIgnoringCase calls equal.
 */
#include "core/lists/LumStringList.h"

#include "core/lists/ListSupport.h"

#include "platform/text/MacRoman.h"

#include <algorithm>
#include <cstring>

using listsupport::emptyText;
using listsupport::validIndex;

namespace {

// Lower-cases ASCII letters and the upper-case Latin letters of Mac Roman in UTF-8 text,
// byte by byte: the two-byte forms of U+00C0-U+00DE (but not U+00D7, the multiplication
// sign), U+0152 and U+0178.
std::string foldCase(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + ('a' - 'A'));
            continue;
        }
        // A lead byte that ends the text has no partner to look at; it is copied unchanged below.
        if (i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            // In this block a capital and its small letter lie 0x20 apart in the second byte: À is
            // C3 80, à is C3 A0. ß (C3 9F) lies just past the range and stays as it is.
            if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
                out += static_cast<char>(0xC3);
                out += static_cast<char>(next + 0x20);
                ++i;
                continue;
            }
            if (c == 0xC5 && next == 0x92) { // Œ -> œ
                out += static_cast<char>(0xC5);
                out += static_cast<char>(0x93);
                ++i;
                continue;
            }
            // The small letter lies in the other block, so the lead byte changes as well as the
            // second.
            if (c == 0xC5 && next == 0xB8) { // Ÿ -> ÿ
                out += static_cast<char>(0xC3);
                out += static_cast<char>(0xBF);
                ++i;
                continue;
            }
        }
        out += static_cast<char>(c);
    }
    return out;
}

} // namespace

LumStringList::~LumStringList() = default;

bool LumStringList::equalIgnoringCase(std::string_view a, std::string_view b)
{
    return foldCase(a) == foldCase(b);
}

bool LumStringList::lessIgnoringCase(std::string_view a, std::string_view b)
{
    // std::string compares its bytes as unsigned values, so UTF-8 orders by code point.
    const std::string fa = foldCase(a);
    const std::string fb = foldCase(b);
    // "ABC" and "abc" fold alike, so their exact bytes decide and "ABC" comes first (0x41 before
    // 0x61).
    if (fa != fb)
        return fa < fb;
    return a < b;
}

int LumStringList::count() const
{
    return static_cast<int>(m_pArray.size());
}

void LumStringList::addString(const std::string& text)
{
    m_pArray.push_back(text);
}

void LumStringList::addCString(const platform::MacRomanText& macRoman)
{
    m_pArray.push_back(platform::macRomanToUtf8(macRoman));
}

void LumStringList::replaceCString(const platform::MacRomanText& macRoman, int index)
{
    if (validIndex(index, m_pArray.size()))
        m_pArray[static_cast<std::size_t>(index)] = platform::macRomanToUtf8(macRoman);
}

void LumStringList::deleteStringAtIndex(int index)
{
    // Later texts move down by one, so an index kept from before may now mean another text.
    if (validIndex(index, m_pArray.size()))
        m_pArray.erase(m_pArray.begin() + index);
}

const std::string& LumStringList::getStringAtIndex(int index) const
{
    return validIndex(index, m_pArray.size()) ? m_pArray[static_cast<std::size_t>(index)] : emptyText();
}

char* LumStringList::getCString(char* buffer, int index, std::size_t size) const
{
    if (!buffer || size == 0)
        return buffer;
    std::memset(buffer, 0, size);
    if (!validIndex(index, m_pArray.size()))
        return buffer;
    const auto macRoman = platform::utf8ToMacRoman(m_pArray[static_cast<std::size_t>(index)]);
    // The strict comparison leaves at least one zero from the memset as terminator: with size 4,
    // "abc" is copied, while "abcd" leaves the buffer empty instead of being cut short.
    if (macRoman && macRoman->size() < size)
        std::memcpy(buffer, macRoman->bytes().data(), macRoman->size());
    return buffer;
}

bool LumStringList::isDuplicate(const std::string& text) const
{
    return indexOfEqualString(text) >= 0;
}

bool LumStringList::isDuplicateCString(const platform::MacRomanText& macRoman) const
{
    return isDuplicate(platform::macRomanToUtf8(macRoman));
}

int LumStringList::indexOfEqualString(const std::string& text) const
{
    const std::string folded = foldCase(text);
    const auto found
        = std::find_if(m_pArray.begin(), m_pArray.end(), [&](const std::string& s) { return foldCase(s) == folded; });
    return found == m_pArray.end() ? -1 : static_cast<int>(found - m_pArray.begin());
}
