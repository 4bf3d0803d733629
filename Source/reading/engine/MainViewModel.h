#pragma once

#include "core/files/TextEncoding.h"
#include "core/records/FontRec.h"
#include "core/records/OptRec.h"
#include "reading/engine/BurstCounts.h"
#include "reading/engine/ChunkHistory.h"
#include "reading/engine/ChunkView.h"
#include "reading/engine/DisplayLines.h"
#include "reading/engine/LayoutState.h"
#include "reading/text/TextData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class DispImg;
class OptionsSource;
class TextMeasurer;
struct TextSize;
struct ViewBounds;

/// The state of a display view without its widget: the text buffer, the chunk on display as
/// display lines, the layout position, the options the view follows, and the page geometry
/// that places each chunk for every display mode. The reading window's view follows the
/// user's options (read afresh at every use); the paced test screen's view holds a record of
/// its own. Positions are in points, flipped (y downward), single precision; whole-point cuts
/// happen exactly where the layout rules make them, since they decide where lines wrap and
/// pages turn. The chunk engines see it as their ChunkView and its layout state only.
class MainViewModel final : public LayoutState, public ChunkView {
public:
    /// A view that reads its options from options at every use, or, with none, one that keeps
    /// the record setOptions hands it. The measurer (and the options source) outlive the model.
    MainViewModel(const TextMeasurer& measurer, OptionsSource* options);
    MainViewModel(const MainViewModel&) = delete;
    MainViewModel& operator=(const MainViewModel&) = delete;
    ~MainViewModel();

    /// Called whenever the view must be drawn again.
    void setNeedsDisplay(std::function<void()> request) { mNeedsDisplay = std::move(request); }

    // Creation and state.

    /// No character, no lines, no page text laid out, fixation zone 1.
    void reset();
    /// Text mode with these bytes in their encoding; the text buffer is created on first use
    /// and positioned at the start. The layout state is not touched.
    void initData(std::string_view bytes, TextEncoding encoding);
    /// Image mode with that list (kept by the caller).
    void setGraphicsList(DispImg* list);
    bool graphicsMode() const { return m_bGraphics; }
    DispImg* graphicsList() const { return m_pDispImg; }
    /// Shows that character instead of the text; a blank clears the display lines.
    void displayChar(char c);
    void setFontAttribute(const FontRec& font) { m_font = font; }
    const FontRec& font() const { return m_font; }
    /// The options in force: the user's current ones, or the view's own. The user's are copied
    /// in again only when their source's change count has moved since the last copy (at every
    /// use from a source that keeps none), and never while a chunk is built: the builder asks
    /// for them many times a chunk, and nothing it does changes them.
    const OptRec& getOptions() override;
    /// Takes up changed options: fixation zone 1, no previous lines, the options' font, and
    /// the chunk on display laid out again.
    void optionsUpdate();
    void updateMargin() { refreshDisplay(); }
    /// Lays the chunk on display out again from its anchor.
    void refreshDisplay();
    /// A view with a record of its own takes this one: its font and, in Formatted Page, the
    /// column the loaded text needs. Answers the margin for the frame around the view.
    std::int32_t setOptions(const OptRec& rec);
    /// The widest column a Formatted Page of a view with a record of its own may take: the
    /// record's window width less the window's chrome, and never more than the view shows.
    std::int32_t formattedColumnRoom() const;
    /// True when the column of a view with a record of its own depends on the view's width:
    /// a Formatted Page text, whose column setOptions finds from that width.
    bool columnFollowsViewWidth() const;

    // Text position; before a text arrives queries answer 0 and commands do nothing.

    std::int32_t getPercent() const;
    /// Cursor and anchor to the word at that percentage; nothing is drawn.
    void setPercent(std::int32_t percent);
    TextOffset getStart() const;
    TextOffset position() const { return getStart(); }
    TextOffset current() const;
    /// Anchor and cursor to the offset (kept within the text), then the chunk there laid out.
    void setPosition(TextOffset offset);
    bool endOfText() const;
    void resetData();
    const char* startWords() const;
    TextOffset startLen() const;
    const char* bufferAndSize(TextOffset& size) const;
    bool endOfDocument() const { return m_bEndOfDocument; }
    /// The encoding of the loaded text (Mac Roman before any text).
    TextEncoding textEncoding() const override;
    TextData* textData() override { return m_textdata.get(); }
    LayoutState& layoutState() override { return *this; }

    // Geometry.

    float getRealWidth() const;
    /// The view's bounds, as the widget has them now.
    ViewBounds viewBounds() const;
    /// Size of the one byte c, read as Mac Roman, in the display font.
    TextSize characterSize(unsigned char c) const;
    /// Usable width of a line: the options' margin minus 5.
    float getViewWidth() override;
    /// Usable height: the bounds' height minus 13.
    float getViewHeight() const override;
    /// Left edge of the text column, centred in the view.
    float marginStart() override;
    float lineHeight() const override;
    /// Width of a NUL-terminated string in the display font and the text's encoding.
    float stringWidth(const char* s) const override;
    float stringWidth(std::string_view bytes) const override;
    std::int32_t displayMode();
    std::int32_t displayModeOpt();
    std::int32_t displayModeOptNum();
    void resetToTopOfPage() override;
    /// Moves down count lines; true when that went past the bottom and back to the top.
    bool lineFeed(std::int32_t count);
    /// Whole lines that fit from y (whole points) down.
    std::int32_t calculateLinesLeft(std::int32_t y) override;
    /// Whole lines above m_sY.
    std::int32_t linesDown() const override;
    bool doesXNumLinesFit(std::int32_t count) const;
    /// Places the chunk in m_line; true when it begins a new page.
    bool calculateXY(bool reset) override;
    /// Highlight options: moves the highlight from one word to the next. Answers 1 for a new
    /// line, line group or page, 2 for the same line, 0 after line ends of a Formatted Page.
    std::int32_t calculateNewXY(bool reset, bool& didResetToTopLeft, float& x, float& y) override;
    /// Whole words from the cursor that still fit on the current line; the cursor stays.
    std::int32_t calculateWordsLeftOnLine() override;
    /// Width of the text's longest Formatted Page line plus 15 (0 without a text).
    std::int32_t longestLine();
    /// Formatted Page: the column width the text needs, at most available; 0 in other modes.
    std::int32_t checkForMargin(std::int32_t available);

    // Words for layout, shared with the chunk builders.

    /// Copies the next word, with the blank or blanks before it, into word; true when there
    /// is no further word. In Formatted Page a line end met first sets foundCR and gives no word.
    bool getNextFullWord(LineBuffer& word, std::int32_t& numOfSent, bool& foundCR) override;
    bool getNextWordFormated(LineBuffer& word, std::int32_t& numOfSent, bool& foundCR);
    bool getNextWordUnformated(LineBuffer& word, std::int32_t& numOfSent, bool& foundCR);
    /// Cursor back to before the latest word getNextFullWord read.
    void goBackFullWord() override;
    /// Of a word of length bytes just read, the bytes a word buffer already holding used bytes
    /// takes; the cursor goes back to the rest, which comes as the next word.
    std::size_t takeWordPiece(
        const char* token, TextOffset length, std::int32_t& numOfSent, std::size_t used = 0) override;

    // Chunks: which words the learner sees next.

    /// Builds the next chunk from the cursor into m_line and lays it out: the highlight
    /// builder for the highlight options, the plain one otherwise. Answers the words placed,
    /// 0 only at the end of the text; counts are zeroed first. delay is the chunk's extra
    /// time in ms, letters its letters, newPage whether it began a page. resetLine lays the
    /// chunk out afresh at the top of the view.
    std::int32_t displayTextBurst(
        BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage);
    std::int32_t displayTextOrigBurst(
        BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage);
    std::int32_t displayTextHighBurst(
        BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage);
    /// Eye Trainer, words on a single line: the words that fit the rest of the line; the
    /// cursor stays.
    std::int32_t calculateWordsForSpace();
    /// The extra delay one display line of the chunk now laid out deserves, in ms.
    std::int32_t analyzeDelays(const char* line) override;
    static std::int32_t getCharCount(const char* line);
    static std::int32_t countPunctuations(const char* line);
    /// The options' count per chunk, kept within the limits of its option.
    std::int32_t optionCount() override;
    /// Asks the widget (when there is one) to draw again.
    void requestDisplay() override
    {
        if (mNeedsDisplay)
            mNeedsDisplay();
    }

    // Stepping back. The chunks shown since the last jump (a new text, percent, position or
    // search, or a change of layout) are remembered, so a step back lands on the chunk shown
    // before, built from the layout it was first built in; only right after a jump is the
    // text walked backwards by the option's rule. In the highlight options the page that
    // holds the chunk wanted is replayed from its remembered start.

    /// The next chunk read starts one word after the chunk on display.
    void forwardOneWord();
    /// The next chunk read starts one word before the chunk on display.
    void backwardOneWord();
    /// Moves back to the chunk before the one on display; false when none lies before it.
    /// With highlight set, that chunk is on display already; otherwise the next chunk built
    /// is that chunk, laid out where it was first shown whatever resetLine the build is given.
    bool backBlock(bool& highlight);
    /// Back to the chunk that began at offset (a burst's start), as backBlock does.
    bool backToPos(TextOffset offset, bool& highlight);
    /// Highlight options: shows the first chunk of the page before the one on display.
    void lastPage();
    /// Finds the text (UTF-8) from the cursor on and shows the chunk that begins the sentence
    /// holding it; false, and nothing changes, when it is not found or has no form in the
    /// loaded text's encoding.
    bool searchString(std::string_view utf8);
    /// Back over the display lines of one Whole Line chunk.
    void gobackLines();
    void calculateWordsForSingleLine();
    void calculateWordsForFixation();
    void calculateWordsForWholeLines();
    void calculateWordsForSentences();
    void calculateWordsForPhrasesNL();
    void calculateWordsForPhrasesPunct();
    void calculateWordsForFullPage();
    /// Highlight options: shows the chunk whose start reaches target, or with a negative
    /// target the chunk before the one on display, replayed from the start of its page.
    /// Answers whether that chunk began a page.
    bool calculateWordsForHighlight(TextOffset target);
    const ChunkHistory& history() const { return mHistory; }

    // Beside the layout state (LayoutState): where the latest full word began, and the
    // character shown instead of the text.

    TextOffset m_nLastFullPosition = 0;
    char m_cChar = ' ';

private:
    LayoutKey layoutKey();
    LayoutSnapshot snapshot() const;
    void restore(const LayoutSnapshot& state);
    /// Builds one chunk for the replays, its outputs dropped; answers its new-page flag.
    bool buildChunk(bool resetLine, std::int32_t& words);
    /// Builds a page's first chunk exactly as it was first built.
    bool replayPage(PageStart page);
    /// Lays a page out afresh from offset and shows its first chunk.
    bool buildFreshPage(TextOffset offset);
    /// The anchor past the separators that stand before a chunk's first word.
    TextOffset firstWordFrom(TextOffset anchor) const;
    /// Whether a word lies before the chunk beginning at anchor.
    bool wordBefore(TextOffset anchor) const;
    /// Whether nothing but separators lies between the cursor and the end.
    bool onlySeparatorsLeft() const;
    /// m_nLines as an index bound: never more than the display lines hold.
    std::int32_t storedLines() const;
    /// The widest of the text's Formatted Page lines, cut to whole points; the position stays.
    std::int32_t widestFormattedLine();

    const TextMeasurer& mMeasurer;
    OptionsSource* mOptionsSource;
    std::function<void()> mNeedsDisplay;
    FontRec m_font {};
    std::unique_ptr<TextData> m_textdata;
    bool m_bGraphics = false;
    DispImg* m_pDispImg = nullptr;
    OptRec m_options {};
    /// Chunks being built (a chunk may ask for the next one): the options stay as copied.
    int mOptionsHeld = 0;
    /// The source's change count when m_options was last read from it; none when it must be
    /// read at the next use.
    std::optional<std::uint64_t> mOptionsReadAt;
    ChunkHistory mHistory;
};
