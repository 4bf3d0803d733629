/*
 * Holds one text and moves a byte cursor through it by character, word, line, percentage and
 * search. initData() installs bytes, size and encoding together, because the moves test m_current
 * against m_bufferSize before reading a byte and validateCurrent() needs the encoding to find
 * character starts. Reading advances m_current; m_last remembers where the latest word read
 * started, and m_nStart is the anchor that percent() measures. Both searches go through
 * findWord(), which compares bytes first and then asks wordStartsAt() and wordEndsAt() whether the
 * match stands alone.
 */
#include "reading/text/TextData.h"

#include "platform/text/MacRoman.h"

#include <algorithm>
#include <cstring>

namespace {

bool isContinuationByte(unsigned char c)
{
    // The top two bits of a continuation byte are 10: 0xA9 & 0xC0 is 0x80, while the lead byte
    // 0xC3 gives 0xC0.
    return (c & 0xC0) == 0x80;
}

unsigned char foldLetter(unsigned char c)
{
    // The range test is needed because setting bit 32 on other bytes would make different ones
    // equal: '[' (0x5B) would become '{' (0x7B).
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c | 32) : c;
}

// LF is no separator for reading, but it parts words as far as a search is concerned.
bool partsWords(unsigned char c)
{
    return TextData::isSeparator(c) || c == '\n';
}

// Marks that stand before or after a word without belonging to it, as their bytes in each
// encoding: ( [ { " ' and the typographic opening quotes; , : ; . ! ? ) ] } " ' and the
// typographic closing quotes and the ellipsis.
constexpr std::string_view kOpeningMarks[] = {"(", "[", "{", "\"", "'"};
constexpr std::string_view kOpeningMacRoman[] = {"\xD2", "\xD4", "\xC7"}; // left double and single quote, guillemet
constexpr std::string_view kOpeningUtf8[] = {"\xE2\x80\x9C", "\xE2\x80\x98", "\xC2\xAB"};
constexpr std::string_view kClosingMarks[] = {",", ":", ";", ".", "!", "?", ")", "]", "}", "\"", "'"};
constexpr std::string_view kClosingMacRoman[] = {"\xD3", "\xD5", "\xC8", "\xC9"}; // right quotes, guillemet, ellipsis
constexpr std::string_view kClosingUtf8[] = {"\xE2\x80\x9D", "\xE2\x80\x99", "\xC2\xBB", "\xE2\x80\xA6"};

} // namespace

// Neither pointer is checked against an end; findWord() stops at the last offset where count bytes
// still fit.
bool textMatchNoCase(const char* pattern, const char* text, TextOffset count)
{
    for (TextOffset i = 0; i < count; ++i) {
        if (foldLetter(static_cast<unsigned char>(pattern[i])) != foldLetter(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

void TextData::initData(std::unique_ptr<char[]> bytes, TextOffset size, TextEncoding encoding)
{
    m_data = std::move(bytes);
    // No bytes means size 0 whatever the caller passed, so endOfText() is true at once and the
    // readers return before touching the null buffer.
    m_bufferSize = m_data ? std::max<TextOffset>(size, 0) : 0;
    mEncoding = encoding;
    m_current = 0;
    m_last = 0;
    m_nStart = 0;
    if (m_data)
        setData(0);
}

void TextData::initData(std::string_view bytes, TextEncoding encoding)
{
    // Exactly the text's size, no terminator: a read past the end is a read out of bounds.
    std::unique_ptr<char[]> copy;
    if (!bytes.empty()) {
        copy = std::make_unique<char[]>(bytes.size());
        std::memcpy(copy.get(), bytes.data(), bytes.size());
    }
    initData(std::move(copy), static_cast<TextOffset>(bytes.size()), encoding);
}

const char* TextData::bufferAndSize(TextOffset& size) const
{
    size = m_bufferSize;
    return m_data.get();
}

void TextData::resetData()
{
    setData(0);
}

void TextData::reCalculate()
{
    m_current = m_last;
    validateCurrent();
}

void TextData::useStart()
{
    m_current = m_nStart;
    validateCurrent();
}

const char* TextData::startWords() const
{
    return m_data ? m_data.get() + std::clamp<TextOffset>(m_nStart, 0, m_bufferSize) : nullptr;
}

void TextData::setCurrent(TextOffset offset)
{
    m_current = offset;
    validateCurrent();
}

void TextData::setPosition(TextOffset offset)
{
    // An anchor from a bookmark or a search may point anywhere: it is kept within the text.
    m_current = offset;
    validateCurrent();
    m_nStart = m_current;
}

const char* TextData::currentWords() const
{
    return m_data ? m_data.get() + m_current : nullptr;
}

void TextData::setData(std::int32_t percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent == 0 || m_bufferSize == 0) {
        m_current = 0;
    } else {
        // In "one two six" (11 bytes) 50 percent gives 550 / 100 = 5, inside "two"; the walk back
        // stops at the blank at 3 and the cursor lands on 4.
        const TextOffset product = static_cast<TextOffset>(percent) * m_bufferSize;
        const TextOffset target = product / 100;
        if (product < 100) {
            m_current = target;
        } else {
            // At 100 percent target equals the size, one past the last byte, so it is pulled back
            // before byteAt() reads there.
            TextOffset pos = std::min(target, m_bufferSize - 1);
            if (isSeparator(byteAt(pos))) {
                m_current = pos + 1;
            } else {
                while (pos > 0 && !isSeparator(byteAt(pos)))
                    --pos;
                m_current = pos > 0 ? pos + 1 : 0;
            }
        }
    }
    validateCurrent();
    m_nStart = m_current;
}

const char* TextData::getNextFormattedLineAndLength(TextOffset& length)
{
    length = 0;
    if (endOfText())
        return nullptr;
    const TextOffset begin = m_current;
    TextOffset pos = begin;
    while (pos < m_bufferSize && byteAt(pos) != '\r')
        ++pos;
    length = pos - begin;
    // A run of CRs counts as one line end: "ab\r\rcd" gives length 2 and leaves the cursor on 4. A
    // cursor already on a CR gives length 0 with a non-null pointer; null is kept for the end of
    // the text.
    while (pos < m_bufferSize && byteAt(pos) == '\r')
        ++pos;
    m_current = pos;
    validateCurrent();
    return m_data.get() + begin;
}

const char* TextData::getNextWordAndLength(
    TextOffset& length, std::int32_t& numOfSent, bool ignoreSeperator, char& seperator, bool& endWithCR)
{
    length = 0;
    numOfSent = 0;
    seperator = 0;
    endWithCR = false;
    if (endOfText())
        return nullptr;
    // The mark is taken before separators are skipped, so after reCalculate() they are read again
    // along with the word.
    m_last = m_current;
    if (ignoreSeperator) {
        while (m_current < m_bufferSize && isSeparator(byteAt(m_current))) {
            ++m_current;
            seperator = ' ';
        }
    } else if (isSeparator(byteAt(m_current))) {
        seperator = static_cast<char>(byteAt(m_current));
        ++m_current;
        validateCurrent();
        return nullptr;
    }
    const TextOffset begin = m_current;
    while (m_current < m_bufferSize && !isSeparator(byteAt(m_current)))
        ++m_current;
    validateCurrent();
    const bool atEnd = endOfText();
    // atEnd is tested first because there is no byte at m_current to read at the end. The last
    // word closes a sentence even without a mark.
    if (atEnd || (m_current > 0 && isSentenceMark(byteAt(m_current - 1)) && isSentenceFollower(byteAt(m_current))))
        numOfSent = 1;
    // Only separators were left: the answer is null, yet numOfSent stays 1 and seperator holds a
    // blank.
    if (atEnd && m_current == begin)
        return nullptr;
    length = m_current - begin;
    // A separate offset looks ahead, so the blanks and the CR stay unread for the next call. A tab
    // stops the look and leaves endWithCR false.
    TextOffset look = m_current;
    while (look < m_bufferSize && byteAt(look) == ' ')
        ++look;
    endWithCR = look < m_bufferSize && byteAt(look) == '\r';
    return m_data.get() + begin;
}

// The count is in bytes. Landing inside a UTF-8 character moves on back to its first byte: with a
// two-byte character at 4, one back from 6 reaches 5 and ends on 4.
void TextData::backChars(TextOffset count)
{
    m_current = std::max<TextOffset>(m_current - count, 0);
    validateCurrent();
    m_current = characterStart(m_current);
}

void TextData::forwardChars(TextOffset count)
{
    const TextOffset target = m_current + count;
    // A target at or past the end stops on the last character, not behind it. Any other target
    // inside a character is rounded forward, since rounding back could leave a step of 1 where it
    // began.
    if (target >= m_bufferSize)
        m_current = characterStart(std::max<TextOffset>(m_bufferSize - 1, 0));
    else
        m_current = characterEnd(std::max<TextOffset>(target, 0));
    validateCurrent();
}

// Each round steps back one byte, then over separators, then over a word, and stops on the
// separator before it. In "one two six", one word back from 8 gives 3 with keepSpace and 4
// without. Stepping back first also means that a start at the very end reads no byte past the
// text.
TextOffset TextData::walkBackWords(TextOffset pos, std::int32_t count, bool keepSpace) const
{
    for (std::int32_t n = 0; n < count; ++n) {
        --pos;
        while (pos > 0 && isSeparator(byteAt(pos)))
            --pos;
        while (pos > 0 && !isSeparator(byteAt(pos)))
            --pos;
        if (!keepSpace && pos > 0)
            ++pos;
        if (pos <= 0) {
            pos = 0;
            break;
        }
    }
    return std::max<TextOffset>(pos, 0);
}

bool TextData::needToGoBack(std::int32_t count) const
{
    if (m_current == 0)
        return false;
    // The walk keeps the space, so a result above 0 means a separator still lies before the last
    // word walked over. In "one two six" from 8, a count of 1 gives 3 (true) and 2 gives 0
    // (false).
    return walkBackWords(m_current, count, true) > 0;
}

void TextData::backWords(std::int32_t count, bool keepSpace)
{
    if (m_current == 0)
        return;
    m_current = walkBackWords(m_current, count, keepSpace);
    validateCurrent();
}

void TextData::forwardWords(std::int32_t count)
{
    if (endOfText())
        return;
    for (std::int32_t n = 0; n < count; ++n) {
        // A cursor inside a word uses up one count on the rest of it; on a separator, the
        // separators alone use it up. The walk ends on a word's first byte or at the end of the
        // text.
        while (m_current < m_bufferSize && !isSeparator(byteAt(m_current)))
            ++m_current;
        while (m_current < m_bufferSize && isSeparator(byteAt(m_current)))
            ++m_current;
    }
    validateCurrent();
}

void TextData::pointToNextWord()
{
    if (endOfText())
        return;
    while (m_current < m_bufferSize && isSeparator(byteAt(m_current)))
        ++m_current;
    validateCurrent();
}

std::int32_t TextData::percent() const
{
    // This also covers the empty text, whose size would otherwise be the divisor below. The end is
    // judged by the cursor, the percentage by the anchor: anchor 4 of 11 bytes gives 400 / 11 =
    // 36.
    if (endOfText())
        return 100;
    const TextOffset anchor = std::clamp<TextOffset>(m_nStart, 0, m_bufferSize);
    return static_cast<std::int32_t>(anchor * 100 / m_bufferSize);
}

TextOffset TextData::findWord(std::string_view text) const
{
    const auto length = static_cast<TextOffset>(text.size());
    // Nothing to look for, or more than the search area holds: not found.
    if (length < 1 || length > kMaxSearchLength || length > m_bufferSize)
        return -1;
    char pattern[kMaxSearchLength + 1] = {};
    std::memcpy(pattern, text.data(), text.size());
    const TextOffset last = m_bufferSize - length; // a match may end at the very end of the text
    // The search begins at the cursor itself, so repeating it without moving the cursor finds the
    // same match again.
    for (TextOffset p = m_current; p <= last; ++p) {
        if (textMatchNoCase(pattern, m_data.get() + p, length) && wordStartsAt(p) && wordEndsAt(p + length))
            return p;
    }
    return -1;
}

TextOffset TextData::closingMarkAt(TextOffset offset) const
{
    const std::string_view rest(m_data.get() + offset, static_cast<std::size_t>(m_bufferSize - offset));
    const auto match = [&rest](const auto& marks) -> TextOffset {
        for (const std::string_view mark : marks)
            if (rest.starts_with(mark))
                return static_cast<TextOffset>(mark.size());
        return 0;
    };
    if (const TextOffset n = match(kClosingMarks))
        return n;
    // The encoding decides which table applies, because the Mac Roman mark bytes are lead bytes of
    // other characters in UTF-8.
    return mEncoding == TextEncoding::Utf8 ? match(kClosingUtf8) : match(kClosingMacRoman);
}

TextOffset TextData::openingMarkBefore(TextOffset offset) const
{
    const std::string_view before(m_data.get(), static_cast<std::size_t>(offset));
    const auto match = [&before](const auto& marks) -> TextOffset {
        for (const std::string_view mark : marks)
            if (before.ends_with(mark))
                return static_cast<TextOffset>(mark.size());
        return 0;
    };
    if (const TextOffset n = match(kOpeningMarks))
        return n;
    return mEncoding == TextEncoding::Utf8 ? match(kOpeningUtf8) : match(kOpeningMacRoman);
}

bool TextData::wordStartsAt(TextOffset begin) const
{
    TextOffset pos = begin;
    // Marks are peeled off one at a time, going back: in ("six the quote and then the bracket are
    // passed, and the start of the text accepts the match. In pre-six the hyphen is no mark and
    // rejects it.
    while (pos > 0 && !partsWords(byteAt(pos - 1))) {
        const TextOffset mark = openingMarkBefore(pos);
        if (mark == 0)
            return false;
        pos -= mark;
    }
    return true;
}

bool TextData::wordEndsAt(TextOffset end) const
{
    TextOffset pos = end;
    // Passing a mark isn't enough, a separator, LF or the end must follow: six," is accepted, but
    // in six's the apostrophe passes and the s rejects the match.
    while (pos < m_bufferSize && !partsWords(byteAt(pos))) {
        const TextOffset mark = closingMarkAt(pos);
        if (mark == 0)
            return false;
        pos += mark;
    }
    return true;
}

bool TextData::searchForWord(std::string_view text)
{
    const TextOffset p = findWord(text);
    // A failed search leaves the cursor where it was.
    if (p < 0)
        return false;
    m_current = p;
    validateCurrent();
    return true;
}

bool TextData::searchForSentence(std::string_view text)
{
    const TextOffset p = findWord(text);
    if (p < 0)
        return false;
    const TextOffset lowest = p == 0 ? 1 : 2;
    TextOffset found = 0;
    // Walks back to the nearest sentence mark with a follower. In "Go. See six" the match is at 8
    // and the pair is found at e = 3; skipping the blank puts the cursor on 4. Without such a pair
    // found stays 0, the start of the text. The size - 1 limit keeps byteAt(e) inside the text.
    for (TextOffset e = std::min(p + 1, m_bufferSize - 1); e >= lowest; --e) {
        if (isSentenceMark(byteAt(e - 1)) && isSentenceFollower(byteAt(e))) {
            found = e;
            break;
        }
    }
    m_current = found;
    while (m_current < m_bufferSize && isSeparator(byteAt(m_current)))
        ++m_current;
    validateCurrent();
    return true;
}

// The size itself is a legal cursor, the end of the text, and is left alone. Anything beyond it
// goes to the start of the last character instead: in 11 ASCII bytes 11 stays and 50 becomes 10.
void TextData::validateCurrent()
{
    if (m_current < 0)
        m_current = 0;
    else if (m_current > m_bufferSize)
        m_current = characterStart(std::max<TextOffset>(m_bufferSize - 1, 0));
    else if (m_current < m_bufferSize)
        m_current = characterStart(m_current);
}

// findWord() compares bytes, so typed text must be converted first: é arrives as 0xC3 0xA9 but is
// the single byte 0x8E in Mac Roman.
std::optional<std::string> TextData::searchTextFromUtf8(std::string_view utf8) const
{
    if (mEncoding == TextEncoding::Utf8)
        return std::string(utf8);
    const std::optional<platform::MacRomanText> macRoman = platform::utf8ToMacRoman(utf8);
    return macRoman ? std::optional<std::string>(macRoman->bytes()) : std::nullopt;
}

TextOffset TextData::characterStart(TextOffset offset) const
{
    if (mEncoding != TextEncoding::Utf8)
        return offset;
    // A UTF-8 character is at most four bytes: look back over three continuation bytes at most.
    TextOffset pos = offset;
    while (pos > 0 && pos > offset - 3 && pos < m_bufferSize && isContinuationByte(byteAt(pos)))
        --pos;
    // Still on a continuation byte after the look back means that the bytes form no valid
    // character; the offset is then kept as it was.
    return (pos < m_bufferSize && isContinuationByte(byteAt(pos))) ? offset : pos;
}

// An offset already on a first byte is returned unchanged. As in characterStart(), a run of
// continuation bytes too long for one character leaves the offset alone.
TextOffset TextData::characterEnd(TextOffset offset) const
{
    if (mEncoding != TextEncoding::Utf8)
        return offset;
    TextOffset pos = offset;
    while (pos < m_bufferSize && pos < offset + 3 && isContinuationByte(byteAt(pos)))
        ++pos;
    return (pos < m_bufferSize && isContinuationByte(byteAt(pos))) ? offset : pos;
}
