#include "core/LumFile.h"

#include "core/LumAlert.h"
#include "core/ObjUtils.h"
#include "core/StoryScramble.h"
#include "platform/FileErrors.h"
#include "platform/FileSystem.h"
#include "platform/MacRoman.h"
#include "platform/PdfText.h"

#include <algorithm>
#include <array>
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

// The output of a cleaning pass that writes over its own input. Cleaning mostly shrinks a
// text, so the output stays behind the read position; only a blank inserted before any byte
// has been dropped would overtake it, and the pass then goes on in a buffer of its own.
class CleanOutput final {
public:
    explicit CleanOutput(std::string& text) : mText(text), mOut(text.data()) {}

    void put(char c) { mOut[mCount++] = c; }
    void put(char c, std::size_t times)
    {
        std::memset(mOut + mCount, c, times);
        mCount += times;
    }
    std::size_t count() const { return mCount; }
    unsigned char back(std::size_t distance) const
    {
        return static_cast<unsigned char>(mOut[mCount - distance]);
    }
    void dropTrailing(bool (*drop)(unsigned char))
    {
        while (mCount > 0 && drop(back(1)))
            --mCount;
    }

    // Breaks the run of `run` bytes written last, which `next` (the byte at readIndex of the
    // input) would make too long, by inserting a blank; answers the run length after it. A
    // break that would fall before a UTF-8 continuation byte moves back before the start of
    // its character (at most three bytes; bytes that cannot be UTF-8 are broken where the
    // limit falls).
    std::size_t breakRun(std::size_t run, unsigned char next, std::size_t readIndex)
    {
        std::size_t moved = 0;
        unsigned char at = next;
        while (isContinuationByte(at) && moved < 3 && moved < run)
            at = back(++moved);
        if (isContinuationByte(at))
            moved = 0;
        if (mOut == mText.data() && mCount >= readIndex)
            spill(readIndex);
        char* breakAt = mOut + mCount - moved;
        std::memmove(breakAt + 1, breakAt, moved);
        *breakAt = ' ';
        ++mCount;
        return moved;
    }

    // Gives the text its cleaned bytes and answers the new length.
    std::int32_t finish()
    {
        if (mOut == mText.data()) {
            mText.resize(mCount);
        } else {
            mSpill.resize(mCount);
            mText.swap(mSpill);
        }
        return lengthOf(mText);
    }

private:
    void spill(std::size_t readIndex)
    {
        // After a break the run holds at most four bytes, and the next break needs the run
        // to reach the limit again (at least 254): far fewer than rest / 128 more breaks.
        const std::size_t rest = mText.size() - readIndex;
        mSpill.resize(mCount + 1 + rest + rest / 128 + 8);
        std::memcpy(mSpill.data(), mOut, mCount);
        mOut = mSpill.data();
    }

    std::string& mText;
    std::string mSpill;
    char* mOut;
    std::size_t mCount = 0;
};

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
    std::array<unsigned char, 256> classes{};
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
    std::array<unsigned char, 256> classes{};
    classes['\r'] = 1;
    classes[' '] = 1;
    for (char c : {'A', 'I', 'a', 'i'})
        classes[static_cast<unsigned char>(c)] = 2;
    return classes;
}
constexpr std::array<unsigned char, 256> kWordClasses = makeWordClasses();

std::optional<std::string> readPdfText(const std::string& path)
{
    platform::PdfTextResult pdf = platform::extractPdfText(path);
    switch (pdf.status) {
    case platform::PdfStatus::Ok:
        return std::move(pdf.utf8);
    case platform::PdfStatus::NoText:
        return "No Text Found in File (PDF maybe image only): " + platform::utf8ToMacRomanLossy(path);
    case platform::PdfStatus::Locked:
        return "The following file is locked: " + platform::utf8ToMacRomanLossy(path);
    case platform::PdfStatus::Unreadable:
        break;
    }
    LumAlert::errorMessage("PDFOpenErr", 0, 1);
    return std::nullopt;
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

std::optional<std::string> LumFile::readBufferFromFileCF(const std::string& path, bool isPDF)
{
    if (isPDF)
        return readPdfText(path);
    // A text file is UTF-8 when its bytes are valid UTF-8, else Mac Roman. Either way its
    // bytes are already the text in that encoding (every byte is a Mac Roman character), so
    // nothing is converted and the length is the file's.
    std::optional<std::string> text = readBufferFromFile(path);
    if (text)
        stripMarkerAndUnscramble(*text);
    return text;
}

std::optional<std::string> LumFile::loadFileFromPath(const char* macRomanPath)
{
    if (!macRomanPath)
        return std::nullopt;
    const std::string path = ObjUtils::hostPath(macRomanPath);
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
        LumAlert::errorMessage("Err021", 0, 1);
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
    // One pass does the work of the whole recipe: line ends, dropped bytes, long runs and the
    // leading line ends. Blanks wait in `pending` until the next byte shows whether they stand
    // right before a line end (then they go) or not.
    const std::size_t size = text.size();
    const char* in = text.data();
    CleanOutput out(text);
    std::size_t pending = 0; // blanks read but not yet written
    std::size_t run = 0;     // bytes written since the last tab, CR or blank
    bool afterCR = false;    // the byte read last was a CR (an LF right after it goes)
    bool atStart = true;     // nothing but tabs and line ends so far (they are dropped)

    auto flushBlanks = [&] {
        if (pending > 0) {
            out.put(' ', pending);
            pending = 0;
            run = 0;
            atStart = false;
        }
    };
    auto lineEnd = [&] {
        pending = 0;
        if (!atStart)
            out.put('\r');
        run = 0;
    };

    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(in[i]);
        switch (kCleanClasses[c]) {
        case kPlain:
            flushBlanks();
            if (run == static_cast<std::size_t>(kMaxRun))
                run = out.breakRun(run, c, i);
            out.put(static_cast<char>(c));
            ++run;
            atStart = false;
            afterCR = false;
            break;
        case kBlank:
            ++pending;
            afterCR = false;
            break;
        case kCR:
            lineEnd();
            afterCR = true;
            break;
        case kLF:
            if (!afterCR)
                lineEnd();
            afterCR = false;
            break;
        case kTab:
            flushBlanks();
            if (!atStart)
                out.put('\t');
            run = 0;
            afterCR = false;
            break;
        default: // control bytes and 255
            flushBlanks();
            afterCR = false;
            break;
        }
    }
    out.dropTrailing(isTabCRBlank);
    out.finish();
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
            marks = wordStart && at + 1 < size && ObjUtils::validAlphaNumericChar(static_cast<unsigned char>(p[at + 1]));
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
    CleanOutput out(text);
    std::size_t run = 0;
    bool gap = false;     // bytes of 32 or below after a word, to become one blank
    bool started = false; // a word has been written
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (!greaterThanSpace(c)) {
            gap = started;
            continue;
        }
        if (gap) {
            out.put(' ');
            run = 0;
            gap = false;
        }
        if (run == static_cast<std::size_t>(kMaxTestRun))
            run = out.breakRun(run, c, i);
        out.put(static_cast<char>(c));
        ++run;
        started = true;
    }
    if (gap)
        out.put(' ');
    out.finish();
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
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
               text.end());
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
    // A word is counted at its first byte: after a separator (or at the start), not itself a
    // separator, and followed by a non-separator or a letter that is a word alone.
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    if (size == 0)
        return 0;
    std::size_t count = 0;
    unsigned prevSep = 1;
    unsigned cur = kWordClasses[b[0]];
    for (std::size_t i = 1; i <= size; ++i) {
        const unsigned next = i < size ? kWordClasses[b[i]] : 1u;
        count += prevSep & ~cur & ((~next & 1u) | (cur >> 1));
        prevSep = cur & 1u;
        cur = next;
    }
    return static_cast<std::int32_t>(std::min<std::size_t>(count, kMaxLength));
}
