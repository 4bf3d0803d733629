/*
 * Finds where the previous chunk begins by walking the text cursor back word by word. Each walk
 * starts at the first word on display and repeats one pattern: step back onto a word, read it,
 * which moves the cursor past it, then step back again if it belongs to the chunk. A word that
 * does not belong stays read, so the cursor rests just after it, where the chunk begins.
 */
#include "reading/engine/ChunkStepBack.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

bool endsInAny(const char* word, std::size_t length, const char* marks)
{
    // Only the last byte counts, so a word closed by a quote after its full stop ends nothing.
    return length > 0 && std::char_traits<char>::find(marks, std::char_traits<char>::length(marks), word[length - 1]);
}

} // namespace

void ChunkStepBack::toFirstWordOfChunk()
{
    TextData* text = mView.textData();
    text->useStart();
    text->pointToNextWord();
}

bool ChunkStepBack::backOneWord()
{
    TextData* text = mView.textData();
    if (text->startOfText())
        return false;
    text->backWords(1, false);
    return true;
}

float ChunkStepBack::readWord(Unit unit, bool& endsUnit)
{
    TextData* text = mView.textData();
    TextOffset length = 0;
    std::int32_t sentences = 0;
    char separator = 0;
    bool endWithCR = false;
    const char* word = text->getNextWordAndLength(length, sentences, true, separator, endWithCR);
    endsUnit = false;
    if (!word)
        return 0.0f;
    const auto n = static_cast<std::size_t>(length);
    switch (unit) {
    case Unit::Sentence:
        endsUnit = endsInAny(word, n, ".!?");
        break;
    case Unit::LineEnd:
        endsUnit = endWithCR;
        break;
    case Unit::Punctuation:
        // Going back, only commas, colons and semicolons end a phrase.
        endsUnit = endsInAny(word, n, ",:;");
        break;
    }
    return mView.stringWidth(std::string_view(word, n));
}

float ChunkStepBack::readWord()
{
    bool ignored = false;
    return readWord(Unit::Sentence, ignored);
}

void ChunkStepBack::calculateWordsForSingleLine()
{
    toFirstWordOfChunk();
    const float blank = mView.stringWidth(" ");
    const float width = mView.getViewWidth();
    if (!backOneWord())
        return;
    float s = readWord() + blank;
    backOneWord();
    for (std::int32_t i = 1; i < mView.optionCount(); ++i) {
        if (mView.textData()->startOfText())
            return;
        // The running width drops its fraction before each word: 45.6 becomes 45, so a word of 55
        // still fits a width of 100.
        s = std::trunc(s);
        backOneWord();
        const float w = readWord();
        if (s + w > width)
            return;
        backOneWord();
        s = s + w + blank;
    }
}

void ChunkStepBack::calculateWordsForFixation()
{
    toFirstWordOfChunk();
    mView.layoutState().m_fixation = 1;
    const float blank = mView.stringWidth(" ");
    const float zone = mView.getViewWidth() / static_cast<float>(mView.optionCount());
    if (!backOneWord())
        return;
    float s = readWord() + blank;
    backOneWord();
    while (!mView.textData()->startOfText()) {
        backOneWord();
        const float w = readWord();
        const float t = std::trunc(s) + w;
        // A word stays in the zone unless more than half of it sticks out: with a zone of 100 and
        // 80 used, a word of 40 passes it by 20 and stays, one of 44 passes it by 24 and is left
        // out.
        if (t > zone && w * 0.5f < std::trunc(t - zone))
            return;
        backOneWord();
        s = std::trunc(s) + w + blank;
    }
}

void ChunkStepBack::calculateWordsForWholeLines()
{
    toFirstWordOfChunk();
    gobackLines();
}

void ChunkStepBack::gobackLines()
{
    std::int32_t n = mView.optionCount();
    const float page = mView.getViewHeight() / mView.lineHeight();
    // Options asking for more lines than the page holds are cut to its whole lines: 10 lines on a
    // page of 7.5 become 7.
    if (static_cast<float>(n) > page)
        n = static_cast<std::int32_t>(std::max(page, 0.0f));
    walkBackLines(n);
}

void ChunkStepBack::walkBackLines(std::int32_t count)
{
    const float blank = mView.stringWidth(" ");
    const float width = mView.getViewWidth();
    TextData* text = mView.textData();
    for (std::int32_t line = 0; line < count; ++line) {
        if (!backOneWord())
            return;
        // The line's first word is taken without a width test, so a word wider than the line still
        // uses up one line. After a break below, it is the word that did not fit.
        float s = readWord() + blank;
        backOneWord();
        while (!text->startOfText()) {
            s = std::trunc(s);
            backOneWord();
            const float w = readWord();
            if (s + w > width)
                break; // that word ends the line above
            backOneWord();
            s = s + w + blank;
        }
    }
}

void ChunkStepBack::walkBackUnits(Unit unit)
{
    toFirstWordOfChunk();
    if (!backOneWord())
        return;
    bool ends = false;
    readWord(unit, ends);
    // Words after the last mark come on top of the n whole units. With n = 2, a first word that
    // ends a unit counts as 1 and the walk stops at the second mark before it; otherwise it stops
    // at the third.
    std::int32_t count = ends ? 1 : 0;
    backOneWord();
    const std::int32_t n = mView.optionCount();
    while (!mView.textData()->startOfText()) {
        backOneWord();
        readWord(unit, ends);
        if (ends && ++count > n)
            return; // that word closes the unit before them
        backOneWord();
    }
}

void ChunkStepBack::calculateWordsForSentences()
{
    walkBackUnits(Unit::Sentence);
}

void ChunkStepBack::calculateWordsForPhrasesNL()
{
    walkBackUnits(Unit::LineEnd);
}

void ChunkStepBack::calculateWordsForPhrasesPunct()
{
    walkBackUnits(Unit::Punctuation);
}

void ChunkStepBack::calculateWordsForFullPage()
{
    toFirstWordOfChunk();
    const float line = mView.lineHeight();
    // A line height of zero would give a quotient that cannot be converted to an integer, so it
    // counts as no lines.
    const std::int32_t lines
        = line > 0.0f ? static_cast<std::int32_t>(std::max(mView.getViewHeight() / line, 0.0f)) : 0;
    walkBackLines(lines);
}
