/*
 * Scans a line byte by byte and weighs what it finds against the user's delay switches. The counts
 * and the delay share isMark, so they agree on what ends a word. A null line reads as an empty
 * one.
 */
#include "reading/engine/ChunkDelays.h"

#include "core/files/ObjUtils.h"

#include <algorithm>

namespace {

bool isMark(unsigned char c)
{
    return ObjUtils::punctuation(c) || ObjUtils::sentence(c);
}

// ChunkPlacement's mode also defaults to 0, so a placement left at its defaults takes no position
// delay.
constexpr std::int32_t kCenterText = 0;

} // namespace

std::int32_t ChunkDelays::getCharCount(const char* line)
{
    std::int32_t count = 0;
    for (const char* p = line; p && *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c != ' ' && !isMark(c))
            ++count;
    }
    return count;
}

std::int32_t ChunkDelays::countPunctuations(const char* line)
{
    std::int32_t count = 0;
    for (const char* p = line; p && *p; ++p) {
        if (isMark(static_cast<unsigned char>(*p)))
            ++count;
    }
    return count;
}

bool ChunkDelays::anyDelayOn(const DelayRec& d)
{
    return d.bLongWordDelay || d.bSentenceDelay || d.bPuctuationDelay || d.bBeginningOfLineDelay
        || d.bBeginningOfPageDelay || d.bMinimumDelay;
}

std::int32_t ChunkDelays::analyzeDelays(const char* line, const DelayRec& d, const ChunkPlacement& at)
{
    bool longWord = false;
    bool punctuation = false;
    bool sentenceEnd = false;
    std::int32_t run = 0;
    for (const char* p = line; p && *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        punctuation = punctuation || ObjUtils::punctuation(c);
        sentenceEnd = sentenceEnd || ObjUtils::sentence(c);
        if (c == ' ' || isMark(c)) {
            // A blank or mark ends the run, other bytes lengthen it: with wordLength 6, "reading"
            // counts as long at its sixth letter, while "read,ing" does not.
            run = 0;
        } else if (++run >= d.wordLength) {
            longWord = true;
        }
    }

    // Both position delays give the eye time to travel back to the column's left edge. A
    // centred chunk stands where the last one stood, and where its left edge falls is only a
    // matter of its width, so Center Text takes neither.
    const bool atLineStart = at.mode != kCenterText && at.x == at.marginStart;
    std::int32_t delay = 0;
    if (d.bBeginningOfLineDelay && atLineStart)
        delay = std::max(d.beginningOfLineDelay, 0);
    // A page start must be a line start too, and the larger of the two delays wins.
    if (d.bBeginningOfPageDelay && at.y == 0.0f && atLineStart)
        delay = std::max(delay, d.beginningOfPageDelay);
    // Assigned, not raised, so its place between the position delays and the rest matters: page
    // 300 and long word 100 give 100, a sentence delay of 200 then lifts that to 200, and a
    // minimum of 250 to 250.
    if (d.bLongWordDelay && longWord)
        delay = d.longWordDelay;
    if (d.bSentenceDelay && sentenceEnd)
        delay = std::max(delay, d.sentenceDelay);
    if (d.bPuctuationDelay && punctuation)
        delay = std::max(delay, d.punctuationDelay);
    if (d.bMinimumDelay)
        delay = std::max(delay, d.minimumDelay);
    return delay;
}
