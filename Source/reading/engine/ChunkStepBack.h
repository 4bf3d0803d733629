#pragma once

#include "reading/engine/ChunkView.h"

#include <cstdint>

/// The walks back over the chunk before the one on display, one per display option, used
/// when no chunk shown before is remembered (right after a jump). Each rebuilds the previous
/// chunk's extent from its own rule, measured backwards from the first word of the chunk on
/// display, and leaves the cursor where that chunk begins; the next forward build shows it.
class ChunkStepBack final {
public:
    explicit ChunkStepBack(ChunkView& view)
        : mView(view)
    {
    }

    /// Cursor to the first word of the chunk on display.
    void toFirstWordOfChunk();
    void calculateWordsForSingleLine();
    void calculateWordsForFixation();
    void calculateWordsForWholeLines();
    void calculateWordsForSentences();
    void calculateWordsForPhrasesNL();
    void calculateWordsForPhrasesPunct();
    void calculateWordsForFullPage();
    /// Back over the display lines of one Whole Line chunk, filled by width.
    void gobackLines();
    /// Back over count lines of words that fit the usable width each.
    void walkBackLines(std::int32_t count);

private:
    enum class Unit { Sentence, LineEnd, Punctuation };
    void walkBackUnits(Unit unit);
    /// One word back, onto its first byte; false when the cursor was already at the start.
    bool backOneWord();
    /// Reads the word at the cursor; its width, and whether it ends the given unit.
    float readWord(Unit unit, bool& endsUnit);
    float readWord();

    ChunkView& mView;
};
