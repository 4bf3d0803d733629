#include "core/files/LumFile.h"

#include "core/files/ByteLanes.h"
#include "core/files/ObjUtils.h"
#include "core/files/StoryScramble.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "platform/text/PdfText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max();

std::int32_t lengthOf(const std::string& text)
{
    return static_cast<std::int32_t>(std::min(text.size(), kMaxLength));
}

bool isContinuationByte(unsigned char c)
{
    return c >= 0x80 && c <= 0xBF;
}

// Where a cleaning pass writes. The passes write over their own input: cleaning mostly
// shrinks a text, so the output stays behind the read position. Only a blank inserted before
// any byte has been dropped would overtake it; the pass then goes on in a buffer of its own
// (the spill). A pass holds it in a local, which the compiler can keep in registers: a byte
// stored through a pointer it cannot see may alias anything.
struct CleanOutput {
    char* data;
    std::size_t count; // bytes written
    std::size_t run; // bytes of the run being written
};

// Inserts a blank that breaks the run of bytes written last before `next` (the input's byte
// at readIndex) makes it too long. A break that would fall before a UTF-8 continuation byte
// moves back before the start of its character (at most three bytes; bytes that cannot be
// UTF-8 are broken where the limit falls). The run afterwards holds the bytes moved.
CleanOutput breakRun(CleanOutput out, unsigned char next, std::size_t readIndex, std::string& text, std::string& spill)
{
    std::size_t moved = 0;
    unsigned char at = next;
    while (isContinuationByte(at) && moved < 3 && moved < out.count) {
        ++moved;
        at = static_cast<unsigned char>(out.data[out.count - moved]);
    }
    if (isContinuationByte(at))
        moved = 0;
    if (out.data == text.data() && out.count >= readIndex) {
        // After a break the run holds at most four bytes and the next break needs it to reach
        // the limit again (at least 254): far fewer than rest / 128 more breaks.
        const std::size_t rest = text.size() - readIndex;
        spill.resize(out.count + 1 + rest + rest / 128 + 8);
        std::memcpy(spill.data(), out.data, out.count);
        out.data = spill.data();
    }
    char* breakAt = out.data + out.count - moved;
    std::memmove(breakAt + 1, breakAt, moved);
    *breakAt = ' ';
    ++out.count;
    out.run = moved;
    return out;
}

// Words and blanks that cleanData keeps as they stand, from some byte on: they end at the
// first other byte (a tab, line end, control byte or 255), or where a run among them would
// outgrow kMaxRun, or short of the text's last eight bytes; `run` is the run at their end.
struct WordSpan {
    std::size_t end;
    std::size_t run;
};

// Eight bytes at a time: a byte of a word (33 to 254) or a blank needs nothing done to it,
// and words are long, so the bytes to look at one by one are found without a branch a byte.
WordSpan spanWordsAndBlanks(const char* in, std::size_t from, std::size_t size, std::size_t run)
{
    std::size_t i = from;
    for (; i + 8 <= size; i += 8) {
        const std::uint64_t word = bytelanes::load(in + i);
        const std::uint64_t blank = bytelanes::lanesEqual(word, ' ');
        const std::uint64_t other = bytelanes::lanesBelow32(word) | bytelanes::lanesOf255(word);
        // Only the bytes before the first blank lengthen the run that came before; a run
        // short of the limit by eight cannot reach it here.
        constexpr auto kMaxRun = static_cast<std::size_t>(LumFile::kMaxRun);
        if (other == 0) {
            if (run > kMaxRun - 8 && run + bytelanes::firstLane(blank) > kMaxRun)
                break;
            // After a blank the run is the lanes above the last one.
            run = blank == 0 ? run + 8 : bytelanes::lanesAboveLast(blank);
            continue;
        }
        const unsigned kept = bytelanes::firstLane(other);
        if (run + std::min(bytelanes::firstLane(blank), kept) > kMaxRun)
            break;
        if (kept != 0) {
            // The kept lanes moved to the top of the word, where the count starts.
            const std::uint64_t keptBlank = blank << ((8 - kept) * 8);
            run = keptBlank == 0 ? run + kept : bytelanes::lanesAboveLast(keptBlank);
        }
        return {i + kept, run};
    }
    return {i, run};
}

// Appends bytes that stay as they stand; in place they are often where they belong already.
void keepBytes(CleanOutput& out, const char* from, std::size_t count)
{
    if (out.data + out.count != from)
        std::memmove(out.data + out.count, from, count);
    out.count += count;
}

// The output without the blanks at its end, of those written since `since`.
std::size_t withoutTrailingBlanks(const CleanOutput& out, std::size_t since)
{
    std::size_t n = out.count;
    while (n > since && out.data[n - 1] == ' ')
        --n;
    return n;
}

// Gives the text its cleaned bytes.
void finishCleaning(const CleanOutput& out, std::string& text, std::string& spill)
{
    if (out.data == text.data()) {
        text.resize(out.count);
    } else {
        spill.resize(out.count);
        text.swap(spill);
    }
}

bool isTabCRBlank(unsigned char c)
{
    return c == '\t' || c == '\r' || c == ' ';
}

bool isControlByte(unsigned char c)
{
    return c < 32;
}

// The byte classes of cleanData.
enum ByteClass : unsigned char { kDrop, kPlain, kBlank, kTab, kCR, kLF };

constexpr std::array<unsigned char, 256> makeCleanClasses()
{
    std::array<unsigned char, 256> classes {};
    for (int c = 0; c < 256; ++c)
        classes[c] = (c >= 33 && c <= 254) ? kPlain : kDrop;
    classes[' '] = kBlank;
    classes['\t'] = kTab;
    classes['\r'] = kCR;
    classes['\n'] = kLF;
    return classes;
}
constexpr std::array<unsigned char, 256> kCleanClasses = makeCleanClasses();

// Word counting: bit 0 marks a separator (CR, blank), bit 1 a letter that is a word alone.
constexpr std::array<unsigned char, 256> makeWordClasses()
{
    std::array<unsigned char, 256> classes {};
    classes['\r'] = 1;
    classes[' '] = 1;
    for (char c : {'A', 'I', 'a', 'i'})
        classes[static_cast<unsigned char>(c)] = 2;
    return classes;
}
constexpr std::array<unsigned char, 256> kWordClasses = makeWordClasses();

// The document's text in UTF-8, or a message naming the path in Mac Roman.
std::string readPdfText(const std::string& path, TextEncoding& encoding)
{
    platform::PdfTextResult pdf = platform::extractPdfText(path);
    encoding = TextEncoding::MacRoman;
    switch (pdf.status) {
    case platform::PdfStatus::Ok:
        encoding = TextEncoding::Utf8;
        return std::move(pdf.utf8);
    case platform::PdfStatus::Locked:
        return "The following file is locked: " + platform::utf8ToMacRomanLossy(path).bytes();
    case platform::PdfStatus::NoText:
    case platform::PdfStatus::Unreadable:
        // A document that cannot be opened has no pages to take text from: the reader sees
        // the same stand-in text as for a scanned document, and no separate alert.
        break;
    }
    return "No Text Found in File (PDF maybe image only): " + platform::utf8ToMacRomanLossy(path).bytes();
}

// Why a file could not be read in full, as a code LumAlert describes: a file-system code,
// or the host's errno value.
std::int32_t readFailureCode(const std::string& path)
{
    if (!platform::fs::exists(path))
        return platform::kFnfErr;
    if (platform::fs::isDirectory(path))
        return EISDIR;
    if (auto size = platform::fs::fileSize(path); size && *size > kMaxLength)
        return platform::kMemFullErr;
    errno = 0;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
        return platform::kIoErr;
    }
    return errno > 0 ? errno : platform::kIoErr;
}

} // namespace

std::optional<std::string> LumFile::readBufferFromFile(const std::string& path)
{
    if (auto size = platform::fs::fileSize(path); size && *size > kMaxLength)
        return std::nullopt;
    std::optional<std::string> data = platform::fs::readFile(path);
    if (data && data->size() > kMaxLength)
        return std::nullopt;
    return data;
}

std::int16_t LumFile::saveFileFromBuffer(const std::string& path, const char* bytes, std::int32_t size)
{
    if (size < 0 || (!bytes && size > 0))
        return static_cast<std::int16_t>(platform::kIoErr);
    const std::string_view data(bytes, static_cast<std::size_t>(size));
    return static_cast<std::int16_t>(platform::fs::writeFileAtomically(path, data));
}

std::optional<std::string> LumFile::readBufferFromFileCF(const std::string& path, bool isPDF, TextEncoding* chosen)
{
    if (isPDF) {
        TextEncoding encoding = TextEncoding::Utf8;
        std::string pdf = readPdfText(path, encoding);
        if (chosen)
            *chosen = encoding;
        return pdf;
    }
    // A text file is UTF-8 when its bytes are valid UTF-8, else Mac Roman. Either way its
    // bytes are already the text in that encoding (every byte is a Mac Roman character), so
    // nothing is converted and the length is the file's.
    std::optional<std::string> text = readBufferFromFile(path);
    if (!text) {
        LumAlert::displayNSErrorCode(readFailureCode(path));
        return std::nullopt;
    }
    // A story is Mac Roman, as the test editor writes it, even where its unscrambled bytes
    // would also read as UTF-8.
    const bool story = stripMarkerAndUnscramble(*text);
    if (chosen)
        *chosen = !story && platform::isValidUtf8(*text) ? TextEncoding::Utf8 : TextEncoding::MacRoman;
    return text;
}

std::optional<std::string> LumFile::loadFileFromPath(const char* macRomanPath)
{
    if (!macRomanPath)
        return std::nullopt;
    const std::string path = ObjUtils::hostPath(macRomanPath);
    // This host never refuses a reader because another program has the file open, so a
    // missing file is the one failure worth telling.
    try {
        std::optional<std::string> text = readBufferFromFile(path);
        if (!text) {
            if (!platform::fs::exists(path))
                LumAlert::message("The file \"" + path + "\" could not be found.", 0, 0);
            return std::nullopt;
        }
        cleanData(*text, true);
        return text;
    } catch (const std::bad_alloc&) {
        LumAlert::errorMessage(ErrorKeys::kErr021, 0, 1);
        return std::nullopt;
    }
}

bool LumFile::formatedChar(unsigned char c)
{
    return c == '\t' || c == '\n' || c == '\r' || (c >= 32 && c <= 254);
}

bool LumFile::greaterThanSpace(unsigned char c)
{
    return c > 32;
}

std::int32_t LumFile::cleanData(std::string& text, bool removeAtSign)
{
    // One pass does all the steps. Words and blanks are kept as they stand, many at a time;
    // the pass stops at each other byte. Blanks are taken back when a line end follows them
    // directly (blanks before any other byte stay, even before a control byte that is then
    // dropped); a tab or line end is not kept while nothing is: those are the leading ones.
    const std::size_t size = text.size();
    const char* in = text.data();
    std::string spill;
    CleanOutput out {text.data(), 0, 0};
    std::size_t stretch = 0; // where the words and blanks since the last other byte begin
    bool afterCR = false; // the byte before this one was a CR (an LF right after it goes)
    std::size_t i = 0;
    while (i < size) {
        const WordSpan span = spanWordsAndBlanks(in, i, size, out.run);
        if (span.end > i) {
            keepBytes(out, in + i, span.end - i);
            out.run = span.run;
            i = span.end;
            afterCR = false;
            if (i == size)
                break;
        }
        const auto c = static_cast<unsigned char>(in[i]);
        const unsigned char cls = kCleanClasses[c];
        if (cls == kPlain) {
            // A run at the limit, or one of the last bytes.
            if (out.run == static_cast<std::size_t>(kMaxRun)) [[unlikely]]
                out = breakRun(out, c, i, text, spill);
            out.data[out.count++] = static_cast<char>(c);
            ++out.run;
        } else if (cls == kBlank) {
            out.data[out.count++] = ' ';
            out.run = 0;
        } else if (cls == kCR || (cls == kLF && !afterCR)) {
            out.count = withoutTrailingBlanks(out, stretch);
            if (out.count > 0)
                out.data[out.count++] = '\r';
            out.run = 0;
            stretch = out.count;
        } else {
            // A tab, the LF of a CR LF, a control byte or 255.
            if (cls == kTab) {
                if (out.count > 0)
                    out.data[out.count++] = '\t';
                out.run = 0;
            }
            stretch = out.count;
        }
        afterCR = cls == kCR;
        ++i;
    }
    while (out.count > 0 && isTabCRBlank(static_cast<unsigned char>(out.data[out.count - 1])))
        --out.count;
    finishCleaning(out, text, spill);
    if (removeAtSign)
        removeAtSigns(text);
    return lengthOf(text);
}

std::int32_t LumFile::removeAtSigns(std::string& text)
{
    const std::size_t size = text.size();
    char* p = text.data();
    std::size_t out = 0;
    std::size_t from = 0; // start of the bytes not yet copied
    while (from < size) {
        const void* hit = std::memchr(p + from, '@', size - from);
        const std::size_t at = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - p) : size;
        // Judge the at sign by the bytes around it before anything is moved over them.
        bool marks = false;
        if (at < size) {
            const auto before = at > 0 ? static_cast<unsigned char>(p[at - 1]) : '\0';
            const bool wordStart = at == 0 || isTabCRBlank(before) || before == '"';
            marks
                = wordStart && at + 1 < size && ObjUtils::validAlphaNumericChar(static_cast<unsigned char>(p[at + 1]));
        }
        const std::size_t keep = (at < size && !marks) ? at + 1 : at;
        if (out != from)
            std::memmove(p + out, p + from, keep - from);
        out += keep - from;
        from = at + 1;
    }
    text.resize(out);
    return lengthOf(text);
}

std::int32_t LumFile::cleanTest(std::string& text, bool fromEditor, bool keepFormat)
{
    std::erase(text, '\t');
    while (!text.empty() && isControlByte(static_cast<unsigned char>(text.back())))
        text.pop_back();
    if (fromEditor)
        return lengthOf(text);
    if (keepFormat)
        return removeAtSigns(text);
    return cleanTestData(text, true);
}

std::int32_t LumFile::cleanTestData(std::string& text, bool removeAtSign)
{
    const std::size_t size = text.size();
    const char* in = text.data();
    std::string spill;
    char* o = text.data();
    std::size_t n = 0; // bytes kept
    std::size_t run = 0; // bytes kept since the last blank
    bool gap = false; // bytes of 32 or below after a word, to become one blank
    bool started = false; // a word has been written
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (!greaterThanSpace(c)) {
            gap = started;
            continue;
        }
        if (gap) {
            o[n++] = ' ';
            run = 0;
            gap = false;
        }
        if (run == static_cast<std::size_t>(kMaxTestRun)) [[unlikely]] {
            const CleanOutput out = breakRun(CleanOutput {o, n, run}, c, i, text, spill);
            o = out.data;
            n = out.count;
            run = out.run;
        }
        o[n++] = static_cast<char>(c);
        ++run;
        started = true;
    }
    if (gap)
        o[n++] = ' ';
    finishCleaning(CleanOutput {o, n, run}, text, spill);
    if (removeAtSign)
        removeAtSigns(text);
    return lengthOf(text);
}

std::int32_t LumFile::stripCR(std::string& text)
{
    std::erase(text, '\r');
    return lengthOf(text);
}

std::int32_t LumFile::stripTrailingBlanksCRLF(std::string& text)
{
    char* p = text.data();
    std::size_t out = 0;
    std::size_t pending = 0; // blanks that go if the line ends before another byte comes
    for (char c : text) {
        if (c == '\r')
            continue;
        if (c == ' ') {
            ++pending;
            continue;
        }
        if (c != '\n') {
            std::memset(p + out, ' ', pending);
            out += pending;
        }
        pending = 0;
        p[out++] = c;
    }
    while (out > 0 && p[out - 1] == '\n')
        --out;
    text.resize(out);
    return lengthOf(text);
}

std::int32_t LumFile::removeMultipleSpaces(std::string& text)
{
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
    return lengthOf(text);
}

std::int32_t LumFile::getWordCount(const char* bytes, std::int32_t size)
{
    if (!bytes || size <= 0)
        return 0;
    return getWordCount(std::string_view(bytes, static_cast<std::size_t>(size)));
}

std::int32_t LumFile::getWordCount(std::string_view text)
{
    // A word is counted at its first byte: a non-separator after a separator (or at the start)
    // that is followed by another non-separator or is a letter that makes a word alone.
    // Branch-free, as words and separators alternate too often to predict.
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    if (size == 0)
        return 0;
    std::size_t count = 0;
    unsigned prevSep = 1;
    // Eight bytes at a time while a byte follows them: a word starts in each lane that is no
    // separator after one that is; a start followed by a separator is a one-byte word, which
    // counts only for the four letters.
    std::size_t at = 0;
    for (; at + 8 < size; at += 8) {
        const std::uint64_t word = bytelanes::load(text.data() + at);
        const std::uint64_t sep = bytelanes::lanesEqual(word, ' ') | bytelanes::lanesEqual(word, '\r');
        const std::uint64_t before = (sep << 8) | (prevSep ? 0x80u : 0u);
        const std::uint64_t after = (sep >> 8) | (kWordClasses[b[at + 8]] & 1u ? bytelanes::kHighBits << 56 : 0u);
        const std::uint64_t starts = ~sep & bytelanes::kHighBits & before;
        count += bytelanes::lanesIn(starts);
        for (std::uint64_t single = starts & after; single != 0; single &= single - 1)
            if ((kWordClasses[b[at + bytelanes::firstLane(single)]] & 2u) == 0)
                --count;
        prevSep = (sep >> 63) != 0;
    }
    unsigned cur = kWordClasses[b[at]];
    for (std::size_t i = at + 1; i <= size; ++i) {
        const unsigned next = i < size ? kWordClasses[b[i]] : 1u;
        count += prevSep & ~cur & ((~next & 1u) | (cur >> 1));
        prevSep = cur & 1u;
        cur = next;
    }
    return static_cast<std::int32_t>(std::min<std::size_t>(count, kMaxLength));
}
