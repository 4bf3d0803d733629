/*
 * Builds the next highlighted chunk and, when a page begins, the page text behind it. A run places
 * the highlight, works out how many lines and words the chunk may take, fills lines aside from the
 * text cursor, and copies them to the layout state once a word was placed. The background is then
 * wrapped from the chunk's start, and the cursor put back for the next run. Both passes measure
 * words the same way, so that the highlight lies over the same words of the page.
 */
#include "reading/engine/HighlightChunkEngine.h"

#include "reading/engine/ChunkDelays.h"
#include "reading/engine/Trunc32.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr std::int32_t kFormattedPage = 4;
constexpr std::int32_t kHighlightWords = 7;
constexpr std::int32_t kHighlightFixations = 8;
constexpr std::int32_t kHighlightLines = 9;
// More words than a line of 511 bytes can hold, so it sets no limit of its own.
constexpr std::int32_t kUnbounded = 3200;

/// Appends the word buffer when the line still holds all of it.
bool appendWhole(LineBuffer& line, const LineBuffer& word)
{
    const std::size_t n = lineLength(line);
    const std::size_t w = lineLength(word);
    if (n + w > kLineCapacity)
        return false;
    std::memcpy(line.data() + n, word.data(), w);
    line[n + w] = 0;
    return true;
}

} // namespace

void HighlightChunkEngine::passBlanksBeforeLineEnd()
{
    TextData* text = mView.textData();
    TextOffset size = 0;
    const char* bytes = text->bufferAndSize(size);
    TextOffset at = text->current();
    while (at < size && (bytes[at] == ' ' || bytes[at] == '\t'))
        ++at;
    // The cursor moves only when the blanks run right up to a carriage return, and then stops on
    // it. Blanks before a word stay, since they are read and measured as part of that word.
    if (at > text->current() && at < size && bytes[at] == '\r')
        text->setCurrent(at);
}

bool HighlightChunkEngine::fitsFixation(
    const LineBuffer& word, float used, float w, float width, float margin, std::int32_t count)
{
    ChunkView& v = mView;
    if (mState.m_sX == margin)
        mState.m_fixation = 1;
    // The last zone takes the whole width, so rounding loses nothing at the right edge: a width of
    // 400 in 3 zones ends them at 133, 266 and 400, not 399.
    const std::int32_t zone
        = mState.m_fixation == count ? trunc32(width) : trunc32(width / static_cast<float>(count)) * mState.m_fixation;
    const float zoneEnd = margin + static_cast<float>(zone);
    const float end = mState.m_sX + used + w;
    if (end <= zoneEnd)
        return true;
    const float over = end - zoneEnd;
    if (mState.m_fixation == count || w * 0.5f <= over)
        return false;
    std::size_t blanks = 0;
    while (word[blanks] == ' ')
        ++blanks;
    // The half rule is applied again to the letters alone. A word 40 wide with 10 of blanks, 15
    // over the edge, passes the first test (20 against 15) but fails here (15 against 15).
    if (blanks > 0) {
        const float s = v.stringWidth(std::string_view(word.data(), blanks));
        if (mState.m_sX + used + s > zoneEnd || (w - s) * 0.5f <= over)
            return false;
    }
    return true;
}

std::int32_t HighlightChunkEngine::run(
    BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage)
{
    ChunkView& v = mView;
    // The view holds its options while it builds a chunk: the chunk reads them in place.
    const OptRec& options = v.getOptions();
    const std::int32_t mode = options.displayMode.mode;
    const std::int32_t modeOpt = options.displayMode.modeOpt;
    const bool remainder = options.displayMode.modeOptCombineRes != 0;
    const std::int32_t count = v.optionCount();
    letters = 0;
    TextData* text = v.textData();
    // A reset goes on even at the end of the text. Returning here leaves delay and newPage
    // untouched.
    if (!text || (text->endOfText() && !resetLine))
        return 0;

    text->setStart();
    if (resetLine)
        v.resetToTopOfPage();
    if (mode == kFormattedPage)
        passBlanksBeforeLineEnd();
    newPage = false;
    if (v.calculateNewXY(resetLine, newPage, mState.m_sX, mState.m_sY) == 1)
        counts.displayLines = 1;

    // Taken after the blanks before a line end are passed; a new background is built from this
    // offset.
    const TextOffset chunkStart = text->current();
    const float width = v.getViewWidth();
    const float margin = v.marginStart();
    std::int32_t linesLeft = v.calculateLinesLeft(trunc32(mState.m_sY));
    // With no line left below the highlight, it goes back to the top and the lines are counted
    // again.
    if (linesLeft <= 0) {
        v.resetToTopOfPage();
        linesLeft = v.calculateLinesLeft(trunc32(mState.m_sY));
    }
    linesLeft = std::clamp(linesLeft, 1, kMaxDisplayLines);

    std::int32_t lines = 1;
    // With the remainder option, a last group too small to stand alone joins this one: for a count
    // of 3, 5 lines left are all taken, while 6 give 3 and leave 3.
    if (modeOpt == kHighlightLines)
        lines = (remainder && linesLeft - count < count) ? linesLeft : count;
    std::int32_t chunkLines = std::min(lines, linesLeft);

    std::int32_t perLine = kUnbounded;
    if (modeOpt == kHighlightWords) {
        // At least one word is allowed, so a word too wide for the rest of the line is still
        // shown.
        const std::int32_t fit = std::max(v.calculateWordsLeftOnLine(), 1);
        if (remainder)
            perLine = fit - count < count ? fit : count;
        else
            perLine = std::min(fit, count);
    }

    if (modeOpt == kHighlightFixations)
        mState.m_fixation = std::clamp(mState.m_fixation, 1, count); // the count may have changed

    // Built aside: a chunk that receives no word leaves the lines on display as they were.
    DisplayLines built;
    std::int32_t stored = 0;
    std::int32_t words = 0;
    std::int32_t linesWithText = 0;
    bool textEnded = false;
    LineBuffer word {};
    while (stored < chunkLines && !textEnded) {
        LineBuffer& line = built[static_cast<std::size_t>(stored)];
        line[0] = 0;
        float used = 0.0f;
        std::int32_t placed = 0;
        const bool lastLine = stored == chunkLines - 1;
        while (placed < perLine) {
            std::int32_t sentences = 0;
            bool foundCR = false;
            if (v.getNextFullWord(word, sentences, foundCR)) {
                counts.sentences = static_cast<std::int16_t>(counts.sentences + sentences);
                textEnded = true;
                break;
            }
            counts.sentences = static_cast<std::int16_t>(counts.sentences + sentences);
            if (foundCR) {
                ++counts.newlines;
                // Undoes the read and its count, so that the next chunk meets the line end and
                // counts it instead.
                const auto leaveForNextChunk = [&] {
                    --counts.newlines;
                    v.goBackFullWord();
                };
                if (modeOpt != kHighlightLines) {
                    leaveForNextChunk();
                } else if (placed > 0) {
                    if (lastLine)
                        leaveForNextChunk();
                } else if (linesWithText < chunkLines && chunkLines < linesLeft) {
                    ++chunkLines; // an empty line of the text does not use up the chunk
                } else if (linesWithText < chunkLines && lastLine) {
                    leaveForNextChunk();
                }
                break;
            }
            const float w = v.stringWidth(word.data());
            bool fits = true;
            if (modeOpt == kHighlightWords)
                fits = used + w <= width - (mState.m_sX - margin);
            else if (modeOpt == kHighlightLines)
                fits = used + w <= width;
            else
                fits = fitsFixation(word, used, w, width, margin, count);
            fits = fits && lineLength(line) + lineLength(word) <= kLineCapacity;
            // The first word of a line is placed even when it does not fit; giving it back would
            // leave reading stuck on it.
            if (!fits && placed > 0) {
                v.goBackFullWord();
                // Passes the blanks before the wrapped word, so that the next line of the chunk
                // does not begin with them.
                if (modeOpt == kHighlightLines && linesWithText + 1 < chunkLines)
                    text->pointToNextWord();
                if (sentences == 1)
                    --counts.sentences;
                break;
            }
            if (w <= 0.0f)
                continue; // nothing to see: not a word, and reading goes on
            // The word goes in whole: either its bytes were checked above, or the line is still
            // empty and a word buffer holds no more than a line does.
            appendWhole(line, word);
            used += w;
            ++placed;
        }
        if (!lastLine && placed > 0)
            ++linesWithText;
        ++stored;
        words += placed;
        letters += ChunkDelays::getCharCount(line.data());
    }

    // The lines on display, their count and the background stay as they were, but the cursor and
    // the highlight's position may have moved.
    if (words == 0)
        return 0;
    for (std::int32_t k = 0; k < stored; ++k)
        mState.m_line[static_cast<std::size_t>(k)] = built[static_cast<std::size_t>(k)];
    // Steps to the next zone and wraps around: with 3 zones, 1 becomes 2 and 3 becomes 1. The
    // option count must be at least 1.
    if (modeOpt == kHighlightFixations)
        mState.m_fixation = mState.m_fixation % count + 1;
    mState.m_nLines = stored;
    mState.m_lastCount = words;
    if (resetLine || newPage)
        mState.m_bBackGroundSet = false;
    if (!mState.m_bBackGroundSet) {
        buildBackground(chunkStart, width);
        mState.m_bBackGroundSet = true;
    }
    mState.m_nPreviousLines = mState.m_nLines;
    v.requestDisplay();

    delay = 0;
    if (ChunkDelays::anyDelayOn(options.delay)) {
        // The chunk waits as long as its slowest line asks, not for the sum of its lines.
        for (std::int32_t k = 0; k < stored; ++k)
            delay = std::max(delay, v.analyzeDelays(mState.m_line[static_cast<std::size_t>(k)].data()));
    }
    std::int32_t marks = 0;
    for (std::int32_t k = 0; k < stored; ++k)
        marks += ChunkDelays::countPunctuations(mState.m_line[static_cast<std::size_t>(k)].data());
    // Punctuation, words and flashes are overwritten, while sentences and newlines were added to
    // what the caller passed in.
    counts.punctuations = static_cast<std::int16_t>(marks);
    counts.words = static_cast<std::int16_t>(words);
    counts.flashes = newPage ? 1 : 0;
    return words;
}

void HighlightChunkEngine::buildBackground(TextOffset chunkStart, float width)
{
    ChunkView& v = mView;
    TextData* text = v.textData();
    mState.m_bEndOfDocument = false;
    mState.m_TopPagePosition = chunkStart;
    // Building the page reads far past the chunk, so the cursor is kept here and restored at the
    // end; otherwise the next chunk would begin after the page.
    const TextOffset after = text->current();
    text->setCurrent(chunkStart);

    // A page taller than the background holds ends at its last line.
    const std::int32_t pageLines = std::clamp(v.calculateLinesLeft(0), 0, kMaxDisplayLines);
    // A page may start below the top of the view. The lines above it are emptied, so that no text
    // of the page before shows there.
    const std::int32_t first = std::clamp(v.linesDown(), 0, pageLines);
    for (std::int32_t k = 0; k < first; ++k)
        mState.m_backgroundLine[static_cast<std::size_t>(k)][0] = 0;

    std::int32_t built = first;
    LineBuffer word {};
    bool textEnded = false;
    for (std::int32_t k = first; k < pageLines && !textEnded; ++k) {
        LineBuffer& line = mState.m_backgroundLine[static_cast<std::size_t>(k)];
        line[0] = 0;
        float used = 0.0f;
        std::int32_t placed = 0;
        for (;;) {
            std::int32_t sentences = 0;
            bool foundCR = false;
            if (v.getNextFullWord(word, sentences, foundCR)) {
                mState.m_bEndOfDocument = true;
                textEnded = true;
                break;
            }
            // A line end closes the line even when nothing was placed, which keeps empty lines of
            // the text on the page.
            if (foundCR)
                break;
            const float w = v.stringWidth(word.data());
            const bool fits = used + w <= width && lineLength(line) + lineLength(word) <= kLineCapacity;
            if (!fits && placed > 0) {
                v.goBackFullWord();
                // The last line of the page has no line after it, so the blanks are left unread
                // there.
                if (k + 1 < pageLines)
                    text->pointToNextWord();
                break;
            }
            if (w <= 0.0f)
                continue;
            appendWhole(line, word);
            used += w;
            if (++placed >= kUnbounded)
                break;
        }
        // Lines are counted from the top of the view, with the emptied ones above the chunk: 2 of
        // those and 5 built give 7.
        built = k + 1;
    }
    mState.m_nBackgroundLines = built;
    text->setCurrent(after);
}
