#pragma once

#include "core/files/TextEncoding.h"
#include "reading/engine/BurstCounts.h"
#include "reading/text/TextData.h"

#include <cstdint>
#include <string_view>

/// What the pacing engine asks of the display view: the next chunk, the text position, and
/// the steps back.
class PacingView {
public:
    virtual ~PacingView() = default;
    /// Shows the next chunk; answers its words, 0 at the end of the text.
    virtual std::int32_t displayTextBurst(
        BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage)
        = 0;
    /// Words of the chunk on display, whoever put it there.
    virtual std::int32_t shownWords() const = 0;
    virtual TextOffset getStart() const = 0;
    virtual TextOffset current() const = 0;
    virtual const char* startWords() const = 0;
    virtual TextOffset startLen() const = 0;
    virtual TextEncoding textEncoding() const = 0;
    virtual std::int32_t getPercent() const = 0;
    virtual void setPercent(std::int32_t percent) = 0;
    virtual void setPosition(TextOffset offset) = 0;
    virtual void initData(std::string_view bytes, TextEncoding encoding) = 0;
    virtual bool endOfText() const = 0;
    virtual bool endOfDocument() const = 0;
    virtual void resetData() = 0;
    /// Back to the chunk at offset; true when the view moved, highlighted when it has already
    /// put that chunk on display.
    virtual bool backToPos(TextOffset offset, bool& highlighted) = 0;
    /// Back one chunk, answered as backToPos does.
    virtual bool backBlock(bool& highlighted) = 0;
    /// Highlight options: back to the previous page, already on display.
    virtual void lastPage() = 0;
};
