#pragma once

#include "core/files/TextEncoding.h"
#include "core/records/OptRec.h"
#include "reading/engine/DisplayLines.h"
#include "reading/engine/LayoutState.h"
#include "reading/text/TextData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What the chunk engines ask of the display view they build for: its layout state, its
/// text, the options in force, the measures of its page and the placing of a chunk on it.
/// The display view model answers; the engines see nothing else of it.
class ChunkView {
public:
    virtual ~ChunkView() = default;

    /// The display lines and position the engines fill and move.
    virtual LayoutState& layoutState() = 0;
    /// The options in force, read afresh.
    virtual const OptRec& getOptions() = 0;
    /// The options' count per chunk, kept within the limits of its option.
    virtual std::int32_t optionCount() = 0;
    /// The text buffer; none before a text arrives.
    virtual TextData* textData() = 0;
    virtual TextEncoding textEncoding() const = 0;

    /// Width in the display font and the text's encoding (a NUL-terminated string, or bytes).
    virtual float stringWidth(const char* s) const = 0;
    virtual float stringWidth(std::string_view bytes) const = 0;
    /// Usable width of a line.
    virtual float getViewWidth() = 0;
    /// Usable height of the page.
    virtual float getViewHeight() const = 0;
    virtual float lineHeight() const = 0;
    /// Left edge of the text column.
    virtual float marginStart() = 0;

    virtual void resetToTopOfPage() = 0;
    /// Whole lines that fit from y (whole points) down.
    virtual std::int32_t calculateLinesLeft(std::int32_t y) = 0;
    /// Whole lines above the layout's y.
    virtual std::int32_t linesDown() const = 0;
    /// Places the chunk held in the display lines; true when it begins a new page.
    virtual bool calculateXY(bool reset) = 0;
    /// Highlight options: moves the highlight to the next word (1 new line, group or page,
    /// 2 the same line, 0 after line ends of a Formatted Page).
    virtual std::int32_t calculateNewXY(bool reset, bool& didResetToTopLeft, float& x, float& y) = 0;
    /// Whole words from the cursor that still fit on the current line; the cursor stays.
    virtual std::int32_t calculateWordsLeftOnLine() = 0;

    /// The next word with the blanks before it; true when there is none.
    virtual bool getNextFullWord(LineBuffer& word, std::int32_t& numOfSent, bool& foundCR) = 0;
    /// Cursor back to before the latest word getNextFullWord read.
    virtual void goBackFullWord() = 0;
    /// Of a word just read, the bytes a buffer already holding used bytes takes; the cursor
    /// goes back to the rest.
    virtual std::size_t takeWordPiece(
        const char* token, TextOffset length, std::int32_t& numOfSent, std::size_t used = 0)
        = 0;

    /// The extra delay one display line of the chunk now laid out deserves, in ms.
    virtual std::int32_t analyzeDelays(const char* line) = 0;
    /// Asks for the chunk to be drawn again.
    virtual void requestDisplay() = 0;
};
