/*
 * Settles the limits first, then fills the chunk's display lines one token at a time, and at the
 * end hands the finished lines to the view for placing and measures delay and counts from them.
 * The reader's cursor is the thread through it all: a token is read and counted before it is known
 * to fit, so one that doesn't must be put back and uncounted to open the next line or chunk. Where
 * the previous chunk stopped is taken from the layout state, so the state must still describe that
 * chunk when a run starts. The look-ahead for Eye Trainer walks the same cursor and puts it back
 * before reading begins.
 */
#include "reading/engine/PlainChunkEngine.h"

#include "core/files/ObjUtils.h"
#include "reading/engine/ChunkDelays.h"
#include "reading/engine/Trunc32.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr std::int32_t kEyeTrainer = 2;
constexpr std::int32_t kFormattedPage = 4;

// The first two options build a single line, the third up to count lines, and the last three go on
// until count ends are met or the lines run out.
constexpr std::int32_t kWordsOnLine = 0;
constexpr std::int32_t kEyeFixations = 1;
constexpr std::int32_t kWholeLine = 2;
constexpr std::int32_t kSentence = 3;
constexpr std::int32_t kPhrasesByLineEnds = 4;
constexpr std::int32_t kPhrasesByPunctuation = 5;

/// The bound of lines and tokens where no option sets one.
constexpr std::int32_t kUnbounded = 3200;
/// Blanks a TAB stands for in Formatted Page.
constexpr std::size_t kTabBlanks = 5;

// Appends up to count blanks and silently drops those beyond kLineCapacity. The terminator goes
// after the last one, so the buffer needs one byte more than the capacity.
void appendBlanks(LineBuffer& s, std::size_t count)
{
    const std::size_t n = lineLength(s);
    const std::size_t take = std::min(count, kLineCapacity - n);
    std::memset(s.data() + n, ' ', take);
    s[n + take] = 0;
}

/// One token as the text reader gave it: a word, a single separator (Formatted Page), or the
/// end of the text.
struct Token {
    const char* word = nullptr;
    std::size_t length = 0;
    std::int32_t sentences = 0;
    char separator = 0;
    bool endWithCR = false;
    TextOffset start = 0; // where a word's first byte lies
    // A null word alone is not the end: in Formatted Page it also comes with a separator.
    bool end() const { return !word && separator == 0; }
};

} // namespace

std::int32_t PlainChunkEngine::run(
    BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage)
{
    ChunkView& v = mView;
    // The view holds its options while it builds a chunk: the chunk reads them in place.
    const OptRec& options = v.getOptions();
    const std::int32_t mode = options.displayMode.mode;
    const std::int32_t modeOpt = options.displayMode.modeOpt;
    const bool remainder = options.displayMode.modeOptCombineRes != 0;
    // Must be at least 1, since the clamp, the zone width and the zone cycling below depend on it.
    const std::int32_t count = v.optionCount();
    if (resetLine) {
        // Laid out afresh, the chunk starts a page of its own: at the top, at the column's
        // left edge, in the first fixation zone, whatever the chunk shown before left behind,
        // so a jump shows the chunks that reading from a line's start shows.
        v.resetToTopOfPage();
        mState.m_nLines = 0;
        mState.m_nPreviousLines = 0;
        mState.m_fixation = 1;
    }
    letters = 0;
    TextData* text = v.textData();
    // With resetLine the end of the text is no reason to stop: the loop below then shows the last
    // word again.
    if (!text || (text->endOfText() && !resetLine))
        return 0;

    const float blank = v.stringWidth(" ");
    const float width = v.getViewWidth();
    const float margin = v.marginStart();
    std::int32_t linesLeft = v.calculateLinesLeft(trunc32(mState.m_sY));
    // Eye Trainer can answer fewer than none left once a chunk ran past the bottom.
    if (linesLeft <= 0) {
        v.resetToTopOfPage();
        linesLeft = v.calculateLinesLeft(trunc32(mState.m_sY));
    }
    // A view lower than one line still shows one, or reading would stop short of the end.
    linesLeft = std::max(linesLeft, 1);

    // With remainder set, Eye Trainer takes all the lines left when fewer than a second full chunk
    // would remain. For count 3, 5 lines left give one chunk of 5, while 6 left give 3 and leave
    // 3.
    std::int32_t lines = kUnbounded;
    if (modeOpt == kWordsOnLine || modeOpt == kEyeFixations)
        lines = 1;
    else if (modeOpt == kWholeLine)
        lines = (mode == kEyeTrainer && remainder && linesLeft - count < count) ? linesLeft : count;
    // The third bound keeps stored a valid index into m_line.
    mState.m_nLines = std::min({lines, linesLeft, kMaxDisplayLines});

    std::int32_t tokenLimit = modeOpt == kWordsOnLine ? count : kUnbounded;
    if (mode == kEyeTrainer && modeOpt == kWordsOnLine) {
        // At least 1, so that a word wider than the whole line still gets shown.
        const std::int32_t fit = std::max(calculateWordsForSpace(), 1);
        // The same merging as for lines: with count 4, a fit of 7 is taken whole, while a fit of 8
        // gives 4 now and leaves 4.
        if (remainder && !resetLine)
            tokenLimit = fit - count < count ? fit : count;
        else
            tokenLimit = std::min(fit, count);
    }
    if (modeOpt == kEyeFixations)
        mState.m_fixation = std::clamp(mState.m_fixation, 1, count); // the count may have changed
    const bool formatted = mode == kFormattedPage;
    const bool ignoreSeparators = !formatted;
    text->setStart();

    std::int32_t words = 0;
    std::int32_t stored = 0;
    bool complete = false;
    bool reShown = false;
    std::int32_t chunkEnds = 0;
    bool trailingBlank = !formatted;
    bool layoutReset = resetLine;
    const TextEncoding encoding = v.textEncoding();

    const auto readToken = [&] {
        Token t;
        TextOffset length = 0;
        t.word = text->getNextWordAndLength(length, t.sentences, ignoreSeparators, t.separator, t.endWithCR);
        if (t.word) {
            // Must be worked out before takeWordPiece, which may move the cursor back into the
            // word.
            t.start = text->current() - length;
            t.length = v.takeWordPiece(t.word, length, t.sentences);
            // A word cut short leaves its line end to the piece still to come.
            if (t.length < static_cast<std::size_t>(length))
                t.endWithCR = false;
        } else if (ignoreSeparators) {
            t.separator = 0; // skipping separators to the end is the end
        }
        return t;
    };
    // Undoes a read whose token did not fit: the cursor returns to the word's first byte and the
    // counts taken for it are reversed. It is valid only after those counts were added.
    const auto giveBack = [&](const Token& t) {
        text->setCurrent(t.start);
        if (t.sentences == 1)
            --counts.sentences;
        if (t.endWithCR)
            --counts.newlines;
    };

    while (stored < mState.m_nLines && !complete) {
        LineBuffer& line = mState.m_line[static_cast<std::size_t>(stored)];
        line[0] = 0;
        float used = 0.0f;
        std::int32_t placed = 0;
        float x0 = 0.0f;
        // The limit counts tokens, not words: in Formatted Page blanks use it up too, so a limit
        // of 3 can give word, blank, word.
        for (std::int32_t i = 0; i < tokenLimit; ++i) {
            Token t = readToken();
            bool last = false;
            if (t.end()) {
                complete = true;
                if (placed > 0 || words > 0)
                    break; // the chunk already holds words: it simply ends here
                // Nothing placed at the very end: the text's last word is shown once more.
                text->backWords(1, false);
                t = readToken();
                reShown = true;
                layoutReset = true;
                if (!t.word)
                    break;
                last = true;
            }
            counts.sentences = static_cast<std::int16_t>(counts.sentences + t.sentences);
            if (t.endWithCR)
                ++counts.newlines;

            const std::string_view word(t.word ? t.word : "", t.word ? t.length : 0);
            const float w = t.word ? v.stringWidth(word) : 0.0f;
            const std::size_t length = lineLength(line);
            std::size_t separatorBytes = 0;
            if (formatted)
                separatorBytes = t.separator == '\t' ? kTabBlanks : (t.separator == ' ' ? 1 : 0);
            else if (placed > 0)
                separatorBytes = 1;
            // Room for the trailing blank is reserved here, before the word is accepted.
            const bool bytesFit = length + separatorBytes + word.size() + (trailingBlank ? 1 : 0) <= kLineCapacity;

            if (!t.word) {
                // A separator of Formatted Page: a line end takes no room; a blank or TAB
                // that no longer fits ends the line and is dropped, like the blank at a wrap.
                if (t.separator != '\r' && (used + w + blank > width || !bytesFit))
                    break;
            } else if (modeOpt == kEyeFixations) {
                if (i == 0) {
                    // The chunk carries on where the previous one ended. If its first word would
                    // pass the right edge, it starts at the left edge in zone 1 instead.
                    x0 = mState.m_sX + mState.m_lineLen;
                    if (x0 + w > margin + width) {
                        x0 = margin;
                        mState.m_fixation = 1;
                    }
                }
                // The zone's right end, measured from the margin. A width of 300 with 3 fixations
                // gives 100, 200 and 300; the last uses width itself, free of rounding.
                const float zone = mState.m_fixation == count
                    ? width
                    : static_cast<float>(mState.m_fixation) * (width / static_cast<float>(count));
                const float start = used + x0;
                const float end = start + w;
                if (!bytesFit && placed > 0) {
                    giveBack(t);
                    break;
                }
                // used does not yet hold the blank that will part this word from the one before,
                // so it is added here.
                if (end + blank <= margin + zone) {
                    // fits
                } else if (mState.m_fixation == count) {
                    if (placed == 0) {
                        trailingBlank = false;
                        last = last || end >= margin + zone;
                    } else {
                        // The word goes to the next chunk, and this one keeps its trailing blank
                        // if that still ends inside the column.
                        trailingBlank = start + blank < margin + zone;
                        giveBack(t);
                        break;
                    }
                } else if (static_cast<float>(trunc32(margin + zone - start)) > w * 0.5f) {
                    // more than half of the word lies in the zone
                } else if (placed > 0) {
                    giveBack(t);
                    break;
                } else {
                    // The chunk's first word is taken even when it lies mostly outside the zone;
                    // otherwise the chunk would be empty and reading would not advance.
                    last = true;
                }
            } else if (used + w + blank > width || !bytesFit) {
                // A word that overflows goes to the next line unless the line has no word yet;
                // then it stands alone. In Formatted Page a line already filled with blanks also
                // sends it on, as its bytes would not fit.
                if (placed > 0 || (formatted && length > 0 && !bytesFit)) {
                    giveBack(t);
                    break;
                }
                last = true;
            }

            bool endsLine = false;
            if (formatted) {
                if (t.separator == '\t' && tokenLimit >= 2) {
                    appendBlanks(line, kTabBlanks);
                    used += static_cast<float>(kTabBlanks) * blank;
                } else if (t.separator == ' ' && tokenLimit >= 2) {
                    appendBlanks(line, 1);
                    used += blank;
                } else if (t.separator == '\r' && mState.m_nLines > 1) {
                    // In a one-line chunk a line end adds nothing and reading goes on along the
                    // same line.
                    endsLine = true;
                }
            } else if (placed > 0 && t.word) {
                appendBlanks(line, 1);
                used += blank;
            }

            if (t.word) {
                appendBytes(line, word, encoding);
                used += w;
                ++placed;
                const char* tail = line.data();
                if (modeOpt == kSentence && ObjUtils::hasSentence(tail))
                    ++chunkEnds;
                else if (modeOpt == kPhrasesByLineEnds && t.endWithCR)
                    ++chunkEnds;
                else if (modeOpt == kPhrasesByPunctuation
                    && (ObjUtils::hasPunctuation(tail) || ObjUtils::hasSentence(tail)))
                    ++chunkEnds;
                // chunkEnds runs across lines, so count 2 ends the chunk at the second sentence or
                // phrase wherever it falls.
                if ((modeOpt == kSentence || modeOpt == kPhrasesByLineEnds || modeOpt == kPhrasesByPunctuation)
                    && chunkEnds >= count) {
                    complete = true;
                    last = true;
                }
            }
            if (last || endsLine)
                break;
        }
        // Formatted Page keeps lines without words, so empty lines of the text still take up their
        // place.
        if (placed == 0 && !formatted)
            break; // only at the end of the text
        if (trailingBlank)
            addTrailingBlank(line);
        ++stored;
        words += placed;
        letters += ChunkDelays::getCharCount(line.data());
    }

    newPage = false;
    // From here on the lines built, no longer the lines allowed; calculateXY must find it settled.
    mState.m_nLines = stored;
    if (words > 0) {
        // Moves on to the zone of the next chunk: with count 3 it runs 1, 2, 3, 1.
        if (modeOpt == kEyeFixations)
            mState.m_fixation = mState.m_fixation % count + 1;
        mState.m_lastCount = words;
        newPage = v.calculateXY(layoutReset);
        // Set after calculateXY, which during its call still finds the line count of the chunk
        // before.
        mState.m_nPreviousLines = mState.m_nLines;
        v.requestDisplay();
    }
    delay = 0;
    if (ChunkDelays::anyDelayOn(options.delay)) {
        // The slowest line decides, not the sum: lines worth 200 and 350 ms give 350.
        for (std::int32_t k = 0; k < stored; ++k)
            delay = std::max(delay, v.analyzeDelays(mState.m_line[static_cast<std::size_t>(k)].data()));
    }
    // The repeated word is on display, but 0 tells the caller that the text has ended.
    if (reShown)
        return 0;
    std::int32_t marks = 0;
    for (std::int32_t k = 0; k < stored; ++k)
        marks += ChunkDelays::countPunctuations(mState.m_line[static_cast<std::size_t>(k)].data());
    counts.punctuations = static_cast<std::int16_t>(marks);
    counts.words = static_cast<std::int16_t>(words);
    counts.flashes = newPage ? 1 : 0;
    return words;
}

std::int32_t PlainChunkEngine::calculateWordsForSpace()
{
    ChunkView& v = mView;
    TextData* text = v.textData();
    if (!text)
        return 0;
    const TextOffset before = text->current();
    const float blank = v.stringWidth(" ");
    const float width = v.getViewWidth();
    const float margin = v.marginStart();
    const auto nextWordWidth = [&](bool& found) {
        TextOffset length = 0;
        std::int32_t sentences = 0;
        char separator = 0;
        bool endWithCR = false;
        const char* word = text->getNextWordAndLength(length, sentences, true, separator, endWithCR);
        found = word != nullptr;
        return found ? v.stringWidth(std::string_view(word, static_cast<std::size_t>(length))) : 0.0f;
    };

    bool found = false;
    const float first = nextWordWidth(found);
    const std::int32_t x = trunc32(mState.m_sX + mState.m_lineLen);
    const float xf = static_cast<float>(x);
    // If the next word and a blank fit behind the previous chunk, the room is the rest of that
    // line, otherwise a full line. With margin 10, width 300 and x 250, a word of 40 and a blank
    // of 5 reach 295, within 310, so the room is 60; a word of 60 reaches 315, so it is 300.
    const float room = first + blank + xf <= width + margin ? width + margin - xf : width;
    // The peeked word has to be read again, as the count below includes it.
    text->setCurrent(before);

    std::int32_t count = 0;
    float sum = 0.0f;
    for (;;) {
        const float w = nextWordWidth(found);
        if (!found || sum + w > room)
            break;
        ++count;
        // Cutting to whole points at each step affects the count. With room 60, blank 5 and words
        // of 27.6, the sum becomes 32 and the second word ends at 59.6, so two fit; uncut it would
        // end at 60.2 and only one would.
        sum = static_cast<float>(trunc32(sum + w + blank));
    }
    text->setCurrent(before);
    return count;
}
