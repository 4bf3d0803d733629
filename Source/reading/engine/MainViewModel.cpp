/*
 * Turns a text into the chunks shown one after another and keeps the state each new chunk is
 * placed from. displayTextBurst drives a chunk: it takes a pending step back from the history,
 * lets the plain or the highlight engine fill the display lines from the text's cursor, and
 * records the result. The engines call back into the word readers and the placement methods here,
 * which share the cursor, the layout fields and one options record. Stepping back restores a
 * remembered layout and builds again from it; where nothing is remembered, the text is walked back
 * and laid out afresh. Offsets in the history belong to one text and one layout, so a new text or
 * a jump clears it.
 */
#include "reading/engine/MainViewModel.h"

#include "core/files/ObjUtils.h"
#include "reading/engine/ChunkDelays.h"
#include "reading/engine/ChunkStepBack.h"
#include "reading/engine/HighlightChunkEngine.h"
#include "reading/engine/PlainChunkEngine.h"
#include "reading/engine/TextMeasurer.h"
#include "reading/engine/Trunc32.h"
#include "reading/settings/OptionsSource.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Values of displayMode.mode. The two page modes are the ones that can carry a moving highlight
// over a background.
constexpr std::int32_t kCenterText = 0;
constexpr std::int32_t kUpperLeft = 1;
constexpr std::int32_t kEyeTrainer = 2;
constexpr std::int32_t kUnformattedPage = 3;
constexpr std::int32_t kFormattedPage = 4;

// Values of displayMode.modeOpt. The placement code tests these directly, while isHighlightOption
// decides which engine builds the chunk.
constexpr std::int32_t kWholeLine = 2;
constexpr std::int32_t kSentence = 3;
constexpr std::int32_t kEyeFixations = 1;
constexpr std::int32_t kNoHighlighting = 6;
constexpr std::int32_t kHighlightWholeLines = 9;

// What the paced screen leaves beside a Formatted Page column: the window's chrome, of the
// record's window width, and a little room each side within the view itself.
constexpr std::int64_t kWindowChrome = 92;
constexpr std::int32_t kViewGutter = 20;

} // namespace

MainViewModel::MainViewModel(const TextMeasurer& measurer, OptionsSource* options)
    : mMeasurer(measurer)
    , mOptionsSource(options)
{
    reset();
}

MainViewModel::~MainViewModel() = default;

// Clears the counts and flags a chunk is placed from, but leaves x, y and the display lines as
// they are. A caller that wants the page to start at its top must also build with resetLine set,
// as buildFreshPage does.
void MainViewModel::reset()
{
    m_cChar = ' ';
    m_nPreviousLines = 0;
    m_nLines = 0;
    m_bBackGroundSet = false;
    m_fixation = 1;
}

// The text object is made at the first load and filled again at later ones. The history goes with
// the old bytes, because its anchors are offsets into them. Nothing is laid out or drawn here.
void MainViewModel::initData(std::string_view bytes, TextEncoding encoding)
{
    m_bGraphics = false;
    if (!m_textdata)
        m_textdata = std::make_unique<TextData>();
    m_textdata->initData(bytes, encoding);
    mHistory.clear();
}

void MainViewModel::setGraphicsList(DispImg* list)
{
    m_pDispImg = list;
    m_bGraphics = true;
}

// A blank does more than replace the character: it empties every display line and sends the
// position back to the top of the page. Any other character leaves the lines alone.
void MainViewModel::displayChar(char c)
{
    m_cChar = c;
    if (c == ' ') {
        for (LineBuffer& line : m_line)
            line.fill(0);
        resetToTopOfPage();
    }
    if (mNeedsDisplay)
        mNeedsDisplay();
}

// The reference answered is to m_options itself, so a later call may change the record behind it.
// While mOptionsHeld is above zero nothing is read, which gives all steps of one chunk the same
// record. A source that answers no count is read at each unheld call.
const OptRec& MainViewModel::getOptions()
{
    if (mOptionsSource && mOptionsHeld == 0) {
        // What was read last stands as long as the source's count does.
        const std::optional<std::uint64_t> at = mOptionsSource->changeCount();
        if (!at || at != mOptionsReadAt) {
            mOptionsSource->getOptions(m_options);
            // The count is asked again after the read, so a count that moved during the read
            // doesn't cause the same record to be fetched once more.
            mOptionsReadAt = mOptionsSource->changeCount();
        }
    }
    return m_options;
}

// The font is applied before the margin is updated, as line widths depend on it. The traits are
// copied onto a copy of the current font, so whatever copyFontTrait doesn't set keeps its present
// value.
void MainViewModel::optionsUpdate()
{
    m_fixation = 1;
    m_nPreviousLines = 0;
    FontRec font = m_font;
    ObjUtils::copyFontTrait(font, getOptions().font);
    setFontAttribute(font);
    updateMargin();
}

// Shows the current chunk again instead of moving on: the cursor returns to the chunk's anchor and
// the placement restarts at the top of the page before the build.
void MainViewModel::refreshDisplay()
{
    if (!m_textdata)
        return;
    m_textdata->useStart();
    calculateXY(true);
    BurstCounts counts;
    std::int32_t delay = 0;
    std::int32_t letters = 0;
    bool newPage = false;
    // The engine builds the chunk again from the anchor and asks for the drawing.
    (void)displayTextBurst(counts, delay, letters, true, newPage);
}

// Answers the margin in force afterwards, which may differ from the one passed in. With a graphics
// list set, neither the font nor the column is touched.
std::int32_t MainViewModel::setOptions(const OptRec& rec)
{
    m_options = rec;
    // The source's record comes back at the next use, as before the record was set here.
    mOptionsReadAt.reset();
    if (!m_bGraphics) {
        FontRec font = m_font;
        ObjUtils::copyFontTrait(font, rec.font);
        setFontAttribute(font);
        const std::int32_t margin = checkForMargin(formattedColumnRoom());
        // Zero means that there is no column to set: a mode other than Formatted Page, an empty
        // text, or no room at all. The record's own margin then stands.
        if (margin != 0) {
            m_options.font.margin = margin;
            calculateXY(true); // the page starts again at the new column's left edge
        }
    }
    return m_options.font.margin;
}

std::int32_t MainViewModel::formattedColumnRoom() const
{
    // The record's window width may be the whole screen's (the built-in sets leave it to the
    // screen), which the view never is: the column stays within the view as laid out, so that
    // a paragraph wraps instead of running past both edges.
    std::int64_t room = static_cast<std::int64_t>(m_options.windowWidth) - kWindowChrome;
    const float viewWidth = mMeasurer.viewBounds().width;
    // The smaller room wins. A window width of 800 gives 708 and a view 700.5 points wide gives
    // 680, so the answer is 680. A view without a width yet is left out of the comparison, and a
    // window width of 50 ends at 0 instead of -42.
    if (viewWidth > 0.0f)
        room = std::min<std::int64_t>(room, trunc32(viewWidth) - kViewGutter);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(room, 0, std::numeric_limits<std::int32_t>::max()));
}

// Looks at the record as last read and doesn't ask the source again, unlike displayMode().
bool MainViewModel::columnFollowsViewWidth() const
{
    return !m_bGraphics && m_options.displayMode.mode == kFormattedPage;
}

std::int32_t MainViewModel::getPercent() const
{
    return m_textdata ? m_textdata->percent() : 0;
}

void MainViewModel::setPercent(std::int32_t percent)
{
    if (m_textdata)
        m_textdata->setData(percent);
    mHistory.clear();
}

TextOffset MainViewModel::getStart() const
{
    return m_textdata ? m_textdata->start() : 0;
}

TextOffset MainViewModel::current() const
{
    return m_textdata ? m_textdata->current() : 0;
}

// The history is dropped because the chunks in it led up to the old place. After a jump, a step
// back has to walk the text itself.
void MainViewModel::setPosition(TextOffset offset)
{
    if (!m_textdata)
        return;
    mHistory.clear();
    m_textdata->setPosition(offset);
    refreshDisplay();
}

bool MainViewModel::endOfText() const
{
    return m_textdata && m_textdata->endOfText();
}

void MainViewModel::resetData()
{
    if (m_textdata)
        m_textdata->resetData();
    mHistory.clear();
}

const char* MainViewModel::startWords() const
{
    return m_textdata ? m_textdata->startWords() : nullptr;
}

TextOffset MainViewModel::startLen() const
{
    return m_textdata ? m_textdata->startLen() : 0;
}

// The size is set to 0 when there is no text, so callers can test the size alone before they touch
// the bytes or m_textdata.
const char* MainViewModel::bufferAndSize(TextOffset& size) const
{
    size = 0;
    return m_textdata ? m_textdata->bufferAndSize(size) : nullptr;
}

TextEncoding MainViewModel::textEncoding() const
{
    return m_textdata ? m_textdata->encoding() : TextEncoding::MacRoman;
}

// Geometry.

float MainViewModel::getRealWidth() const
{
    return mMeasurer.viewBounds().width;
}

ViewBounds MainViewModel::viewBounds() const
{
    return mMeasurer.viewBounds();
}

TextSize MainViewModel::characterSize(unsigned char c) const
{
    return mMeasurer.characterSize(m_font, c);
}

// The record's margin is the width of the text column, not the space beside it. Words may fill it
// less 5 points: a margin of 400 leaves 395.
float MainViewModel::getViewWidth()
{
    return static_cast<float>(static_cast<double>(getOptions().font.margin) + -5.0);
}

float MainViewModel::getViewHeight() const
{
    return mMeasurer.viewBounds().height + -13.0f;
}

// Left edge of the column, centred in the view: a view of 600 points and a margin of 400 put it at
// 100. It turns negative when the column is wider than the view.
float MainViewModel::marginStart()
{
    const float margin = static_cast<float>(getOptions().font.margin);
    return (mMeasurer.viewBounds().width - margin) * 0.5f;
}

float MainViewModel::lineHeight() const
{
    return mMeasurer.lineHeight(m_font);
}

float MainViewModel::stringWidth(const char* s) const
{
    return s ? stringWidth(std::string_view(s)) : 0.0f;
}

float MainViewModel::stringWidth(std::string_view bytes) const
{
    return mMeasurer.stringWidth(m_font, bytes, textEncoding());
}

std::int32_t MainViewModel::displayMode()
{
    return getOptions().displayMode.mode;
}

std::int32_t MainViewModel::displayModeOpt()
{
    return getOptions().displayMode.modeOpt;
}

std::int32_t MainViewModel::displayModeOptNum()
{
    return getOptions().displayMode.modeOptNum;
}

void MainViewModel::resetToTopOfPage()
{
    m_lineLen = 0.0f;
    m_sY = 0.0f;
    m_sX = marginStart();
}

// Answers true when the move ran past the bottom and y went back to 0. With a text height of 200
// and lines of 20, one line down from 190 gives 210 and wraps, while reaching exactly 200 doesn't.
// A count of 0 changes nothing, not even x.
bool MainViewModel::lineFeed(std::int32_t count)
{
    if (count == 0)
        return false;
    m_sY = m_sY + static_cast<float>(count) * lineHeight();
    m_sX = marginStart();
    bool wrapped = false;
    if (m_sY > getViewHeight()) {
        m_sY = 0.0f;
        wrapped = true;
    }
    m_lineLen = 0.0f;
    return wrapped;
}

// Lines that still fit. With a text height of 300 and lines of 20, a highlight option at y 100
// answers 10; Eye Trainer with two lines on display also takes those off and answers 8; the other
// modes ignore y and answer 15.
std::int32_t MainViewModel::calculateLinesLeft(std::int32_t y)
{
    const std::int32_t e = std::max(y, 0);
    const float height = getViewHeight();
    const float line = lineHeight();
    const std::int32_t mode = displayMode();
    if (isHighlightOption(displayModeOpt()))
        return trunc32((height - static_cast<float>(e)) / line);
    float h = height;
    if (mode == kEyeTrainer)
        h = height - (static_cast<float>(e) + line * static_cast<float>(m_nLines));
    const std::int32_t n = trunc32(h / line);
    if (n != 0)
        return n;
    // Centre Text and Upper Left get at least one line, so a font taller than the view still shows
    // something. The other modes report 0.
    return (mode == kCenterText || mode == kUpperLeft) ? 1 : 0;
}

// y is cut to whole points before the division: 40.7 with lines of 13.5 becomes 40 / 13.5, which
// answers 2.
std::int32_t MainViewModel::linesDown() const
{
    const std::int32_t t = trunc32(m_sY);
    if (t == 0)
        return 0;
    return trunc32(static_cast<float>(t) / lineHeight());
}

bool MainViewModel::doesXNumLinesFit(std::int32_t count) const
{
    return static_cast<float>(count) * lineHeight() <= getViewHeight();
}

// m_nLines limited to what m_line can hold, so that a loop over the display lines stays within the
// array.
std::int32_t MainViewModel::storedLines() const
{
    return std::clamp(m_nLines, 0, kMaxDisplayLines);
}

// Places the chunk now in m_line, so the lines and m_nLines must be filled before the call. The
// answer tells whether the chunk begins a new page; modes that show one chunk at a time on an
// empty view answer true at every call.
bool MainViewModel::calculateXY(bool reset)
{
    const std::int32_t mode = displayMode();
    const std::int32_t modeOpt = displayModeOpt();
    // Centring needs this chunk's own line count, while Eye Trainer moves down by the height of
    // the chunk before it, if there was one. No lines count as one, so the step down is never
    // based on zero lines.
    std::int32_t n = (mode == kCenterText || m_nPreviousLines == 0) ? m_nLines : m_nPreviousLines;
    if (n == 0)
        n = 1;
    const std::int32_t block = trunc32(static_cast<float>(n) * lineHeight());

    bool newPage = reset;
    if (reset) {
        resetToTopOfPage();
        m_lineCount = m_nLines;
    }

    if (mode == kCenterText) {
        // Half of the height left over goes above the block: with a text height of 287 and two
        // lines of 20, y is 123.5.
        m_sY = (getViewHeight() - static_cast<float>(block)) * 0.5f;
        // Whole lines and sentences that run over several lines share the column's left edge, as
        // centring by the widest one would make the edge jump from chunk to chunk.
        if ((modeOpt == kSentence || modeOpt == kWholeLine) && m_nLines >= 2) {
            m_sX = marginStart();
        } else {
            // Measured as drawn, without the one trailing blank, so the words stand centred.
            std::int32_t widest = 0;
            for (std::int32_t i = 0; i < storedLines(); ++i) {
                LineBuffer drawn = m_line[static_cast<std::size_t>(i)];
                removeTrailingBlanks(drawn);
                widest = std::max(widest, trunc32(stringWidth(drawn.data())));
            }
            // With a text width of 395 and a widest line of 95, x stands 150 points inside the
            // column.
            m_sX = (getViewWidth() - static_cast<float>(widest)) * 0.5f + marginStart();
        }
        return true;
    }
    if (mode == kUpperLeft) {
        resetToTopOfPage();
        m_lineCount = m_nLines;
        if (modeOpt == kEyeFixations)
            m_fixation = 1;
        return true;
    }
    if (mode == kEyeTrainer) {
        LineBuffer& first = m_line[0];
        if (m_sY > getViewHeight()) {
            resetToTopOfPage();
            m_lineLen = stringWidth(first.data());
            return true;
        }
        // m_lineLen still holds the width of the chunk before, so this puts the new chunk right
        // after it on the same line. After a reset it is 0 and x stays at the left edge.
        m_sX = m_sX + m_lineLen;
        bool tookBlank = false;
        if (m_sX + stringWidth(first.data()) > marginStart() + getViewWidth()) {
            // A trailing blank may hang over the edge. With the right edge at 495 and x at 400, a
            // chunk of 98 points with its blank would end at 498; without the blank it is 92
            // points, ends at 492 and stays on the line.
            tookBlank = removeTrailingBlanks(first);
            if (m_sX + stringWidth(first.data()) > marginStart() + getViewWidth()) {
                m_sX = marginStart();
                m_sY = m_sY + static_cast<float>(block);
                if (m_sY > getViewHeight()) {
                    resetToTopOfPage();
                    newPage = true;
                }
            }
        }
        // The blank goes back before the width is stored, whether or not the chunk moved to a new
        // line. Otherwise the next chunk would be set directly against this one.
        if (tookBlank)
            addTrailingBlank(first);
        m_lineLen = stringWidth(first.data());
        return newPage;
    }
    // A page without highlighting is replaced as a whole, so each chunk starts at the top left.
    if ((mode == kUnformattedPage || mode == kFormattedPage) && modeOpt == kNoHighlighting) {
        m_sX = marginStart();
        m_sY = 0.0f;
        return true;
    }
    m_sX = marginStart();
    // Without a reset, the chunk goes below the lines counted at the last placement. m_lineCount
    // is therefore read here before this chunk's own count replaces it.
    m_sY = m_sY + static_cast<float>(m_lineCount) * lineHeight();
    m_lineCount = m_nLines;
    if (m_sY > getViewHeight()) {
        m_sY = 0.0f;
        newPage = true;
    }
    return newPage;
}

// Finds where the highlight goes next, starting from the x and y passed in, and moves the text
// cursor over what lies between. Answers 0 when line ends of a Formatted Page were passed, 1 when
// a line or page was begun and the cursor was moved on to a word, and 2 when the highlight goes on
// along the same line. m_line[0] must still hold the chunk before.
std::int32_t MainViewModel::calculateNewXY(bool reset, bool& didResetToTopLeft, float& x, float& y)
{
    didResetToTopLeft = reset;
    const std::int32_t modeOpt = displayModeOpt();
    const float line = lineHeight();
    const float height = getViewHeight();
    if (modeOpt == kHighlightWholeLines) {
        x = marginStart();
        // Goes only to the last line of the chunk before; the branches below add the one line
        // more. With lines of 20, three lines that began at y 40 give 80 here and 100 in the end.
        y = reset ? 0.0f : y + static_cast<float>(m_nLines - 1) * line;
    } else if (reset) {
        x = marginStart();
        y = 0.0f;
    } else {
        x = x + stringWidth(m_line[0].data());
    }

    TextData* text = m_textdata.get();
    const auto atLineEnd = [text] { return text && !text->endOfText() && *text->currentWords() == '\r'; };
    if (displayMode() == kFormattedPage && atLineEnd()) {
        // The first line end only returns x to the left edge; its step down is added after the
        // loop, and not on a reset. Each further one is an empty line. Within a page, two line
        // ends at y 40 with lines of 20 give 60 in the loop and 80 after it; at the start of a
        // page they give 20.
        text->forwardChars(1);
        x = marginStart();
        if (y + line > height) {
            y = 0.0f;
            didResetToTopLeft = true;
        }
        // A line end that is the text's last byte cannot be stepped over: the loop ends there.
        while (atLineEnd() && text->current() + 1 < text->size()) {
            text->forwardChars(1);
            x = marginStart();
            y = y + line;
            if (y > height) {
                y = 0.0f;
                didResetToTopLeft = true;
            }
        }
        if (!reset)
            y = y + line;
        if (y + line > height) {
            y = 0.0f;
            didResetToTopLeft = true;
        }
        return 0;
    }
    if (modeOpt == kHighlightWholeLines) {
        if (!reset)
            y = y + line;
        if (y + line > height) {
            y = 0.0f;
            didResetToTopLeft = true;
        }
        if (text && text->current() != 0)
            text->pointToNextWord();
        return 1;
    }

    LineBuffer word {};
    std::int32_t sentences = 0;
    bool foundCR = false;
    float width = 0.0f;
    if (text) {
        // The word is read only to measure it. The cursor is put back so that the engine reads the
        // same word again when it fills the chunk.
        const TextOffset before = text->current();
        getNextFullWord(word, sentences, foundCR);
        text->setCurrent(before);
        width = stringWidth(word.data());
    }
    if (x + width > getViewWidth() + marginStart()) {
        x = marginStart();
        y = y + line;
        if (y + line >= height) {
            y = 0.0f;
            didResetToTopLeft = true;
        }
        // A new line must not open with the blank that stood between the words, so the cursor
        // moves on to the word itself.
        if (text)
            text->pointToNextWord();
        return 1;
    }
    if (didResetToTopLeft) {
        if (text)
            text->pointToNextWord();
        return 1;
    }
    return 2;
}

// Counts the words from the cursor that fit to the right of m_sX, stopping at a line end or the
// end of the text. The cursor is put back. The sum is cut to whole points after each word: widths
// of 40.6 and 30.6 add up to 70, not 71.2.
std::int32_t MainViewModel::calculateWordsLeftOnLine()
{
    if (!m_textdata)
        return 0;
    const TextOffset before = m_textdata->current();
    std::int32_t count = 0;
    float sum = 0.0f;
    LineBuffer word {};
    for (;;) {
        std::int32_t sentences = 0;
        bool foundCR = false;
        if (getNextFullWord(word, sentences, foundCR) || foundCR)
            break;
        sum = std::trunc(sum + stringWidth(word.data()));
        if (m_sX + sum > getViewWidth() + marginStart())
            break;
        ++count;
    }
    m_textdata->setCurrent(before);
    return count;
}

// Reads the whole text in formatted lines, so its cost grows with the text. It needs a text to be
// present; both callers make sure of that by testing the buffer's size first.
std::int32_t MainViewModel::widestFormattedLine()
{
    const TextOffset anchor = m_textdata->start();
    const TextOffset cursor = m_textdata->current();
    m_textdata->resetData();
    std::int32_t widest = 0;
    LineBuffer measured {};
    for (;;) {
        TextOffset length = 0;
        const char* line = m_textdata->getNextFormattedLineAndLength(length);
        if (!line || length == 0)
            break;
        // Measured on what one display line holds, cut where a character begins.
        measured[0] = 0;
        appendBytes(measured, std::string_view(line, static_cast<std::size_t>(length)), textEncoding());
        widest = std::max(widest, trunc32(stringWidth(measured.data())));
    }
    // The anchor goes back before the cursor, so the cursor's place is the last one written and a
    // chunk half read can go on from it.
    m_textdata->setPosition(anchor);
    m_textdata->setCurrent(cursor);
    return widest;
}

std::int32_t MainViewModel::longestLine()
{
    TextOffset size = 0;
    bufferAndSize(size);
    if (size == 0)
        return 0;
    return widestFormattedLine() + 15;
}

// Answers the column width for a Formatted Page, at most what is available, and 0 in the other
// modes. An empty text returns before the placement is restarted.
std::int32_t MainViewModel::checkForMargin(std::int32_t available)
{
    m_nPreviousLines = 0;
    m_fixation = 1;
    std::int32_t margin = 0;
    if (displayMode() == kFormattedPage) {
        TextOffset size = 0;
        bufferAndSize(size);
        if (size == 0)
            return 0;
        const std::int32_t widest = widestFormattedLine();
        // A widest line of 300 gives 310. Below 25 the column stays at 35, the same value that 25
        // + 10 gives, so there is no jump at the limit.
        margin = widest >= 25 ? widest + 10 : 35;
    }
    const std::int32_t answer = std::min(margin, available);
    calculateXY(true);
    return answer;
}

// Chunks.

std::int32_t MainViewModel::optionCount()
{
    // Both limits are raised to at least 1, so a stored count of 0 under limits of 0 to 10 answers
    // 1.
    const DisplayModeRec& mode = getOptions().displayMode;
    std::int32_t low = 1;
    std::int32_t high = 1;
    modeOptionCountLimits(mode.modeOpt, low, high);
    // Every option that counts needs at least one per chunk.
    return std::clamp(mode.modeOptNum, std::max(low, 1), std::max(high, 1));
}

// Builds the next chunk from the cursor and answers its number of words, with 0 meaning that the
// text is finished. For a chunk stepped back to, the layout and the resetLine value it was first
// built with replace the present ones, so that it breaks and stands as it did then.
std::int32_t MainViewModel::displayTextBurst(
    BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage)
{
    const bool highlight = isHighlightOption(displayModeOpt());
    // Holds the options record for the whole build. It is a count and not a flag, so builds may
    // nest, and the destructor below releases it on each way out.
    ++mOptionsHeld;
    struct Release {
        int& held;
        ~Release() { --held; }
    } release {mOptionsHeld};
    if (m_textdata) {
        mHistory.keepFor(layoutKey());
        // A chunk stepped back to is built again from the layout it was first built in.
        if (const auto pending = mHistory.takePending(m_textdata->current())) {
            restore(pending->before);
            resetLine = pending->resetLine;
        }
    }
    LayoutSnapshot before;
    LineBuffer previousFirstLine {};
    bool backgroundSet = false;
    // The state is taken again at each try. When empty chunks are passed over, the history then
    // gets the layout just before the chunk that did come out, which is the one a replay must
    // start from.
    const auto once = [&] {
        counts = BurstCounts {};
        before = snapshot();
        backgroundSet = m_bBackGroundSet;
        if (highlight)
            previousFirstLine = m_line[0];
        return highlight ? displayTextHighBurst(counts, delay, letters, resetLine, newPage)
                         : displayTextOrigBurst(counts, delay, letters, resetLine, newPage);
    };
    std::int32_t words = once();
    // A chunk can come out empty before the end (a page of nothing but line ends): the next
    // one is built at once, as long as the cursor moves on; 0 is answered only at the end.
    while (words == 0 && m_textdata && !m_textdata->endOfText()) {
        const TextOffset before = m_textdata->current();
        // Nothing but separators is left, so no further chunk can hold a word. The cursor is set
        // to the end, which makes endOfText() agree with the 0 answered.
        if (onlySeparatorsLeft()) {
            m_textdata->setCurrent(m_textdata->size());
            break;
        }
        const TextOffset chunkStart = m_textdata->start();
        // The try consumed nothing, and another from the same place would do the same for ever.
        if (before == chunkStart)
            break;
        words = once();
    }
    if (words > 0) {
        const TextOffset anchor = m_textdata->start();
        // Plain chunks are remembered one by one. Of highlight chunks only those that begin a page
        // are kept; the ones in between are found again by building forward from the page's start.
        if (!highlight)
            mHistory.recordChunk(ShownChunk {anchor, firstWordFrom(anchor), before, resetLine});
        else if (resetLine || newPage || !backgroundSet)
            mHistory.recordPage(PageStart {anchor, before, previousFirstLine, backgroundSet, resetLine});
    }
    return words;
}

// Also true when the cursor already stands at the end. It needs a text, which the caller has
// tested.
bool MainViewModel::onlySeparatorsLeft() const
{
    TextOffset size = 0;
    const char* bytes = m_textdata->bufferAndSize(size);
    for (TextOffset i = m_textdata->current(); i < size; ++i) {
        if (!TextData::isSeparator(static_cast<unsigned char>(bytes[i])))
            return false;
    }
    return true;
}

std::int32_t MainViewModel::displayTextOrigBurst(
    BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage)
{
    return PlainChunkEngine(*this).run(counts, delay, letters, resetLine, newPage);
}

// The engine lives for this one call. What has to last until the next chunk is written to the
// layout state it refers to.
std::int32_t MainViewModel::displayTextHighBurst(
    BurstCounts& counts, std::int32_t& delay, std::int32_t& letters, bool resetLine, bool& newPage)
{
    return HighlightChunkEngine(*this).run(counts, delay, letters, resetLine, newPage);
}

std::int32_t MainViewModel::calculateWordsForSpace()
{
    return PlainChunkEngine(*this).calculateWordsForSpace();
}

// The position as it stands at the call goes into the delay, so the chunk has to be placed before
// this is asked.
std::int32_t MainViewModel::analyzeDelays(const char* line)
{
    const ChunkPlacement placement {displayMode(), m_sX, m_sY, marginStart()};
    return ChunkDelays::analyzeDelays(line, getOptions().delay, placement);
}

std::int32_t MainViewModel::getCharCount(const char* line)
{
    return ChunkDelays::getCharCount(line);
}

std::int32_t MainViewModel::countPunctuations(const char* line)
{
    return ChunkDelays::countPunctuations(line);
}

// Words for layout.

bool MainViewModel::getNextFullWord(LineBuffer& word, std::int32_t& numOfSent, bool& foundCR)
{
    foundCR = false;
    // Remembered for goBackFullWord, and overwritten by each read, so only the latest word can be
    // given back. An answer of true means that the text ended; a line end answers false with
    // foundCR set.
    m_nLastFullPosition = current();
    if (displayMode() == kFormattedPage)
        return getNextWordFormated(word, numOfSent, foundCR);
    return getNextWordUnformated(word, numOfSent, foundCR);
}

// Keeps the blanks in front of a word as part of it, since they are the text's own spacing, and
// drops TABs. Two blanks, a TAB and "cat" come out as "cat" behind two blanks. Before a line end
// the blanks come alone with foundCR set; before the end of the text they are dropped.
bool MainViewModel::getNextWordFormated(LineBuffer& word, std::int32_t& numOfSent, bool& foundCR)
{
    word[0] = 0;
    numOfSent = 0;
    if (!m_textdata)
        return true;
    std::size_t blanks = 0;
    for (;;) {
        TextOffset length = 0;
        char separator = 0;
        bool endWithCR = false;
        const char* token = m_textdata->getNextWordAndLength(length, numOfSent, false, separator, endWithCR);
        if (token) {
            const std::size_t piece = takeWordPiece(token, length, numOfSent);
            // Blanks beyond what the buffer holds beside the word are dropped, never the word.
            const std::size_t kept = std::min(blanks, kLineBufferSize - 1 - piece);
            std::memset(word.data(), ' ', kept);
            word[kept] = 0;
            appendBytes(word, std::string_view(token, piece), textEncoding());
            return false;
        }
        if (separator == '\r') {
            foundCR = true;
            const std::size_t kept = std::min(blanks, kLineBufferSize - 1);
            std::memset(word.data(), ' ', kept);
            word[kept] = 0;
            return false;
        }
        if (separator == ' ')
            ++blanks;
        else if (separator != '\t')
            return true;
    }
}

// Here a line end is a separator like the others: foundCR stays false, and whatever stood before
// the word becomes one blank. From "cat", two line ends and "dog", the second word is "dog" behind
// a single blank.
bool MainViewModel::getNextWordUnformated(LineBuffer& word, std::int32_t& numOfSent, bool& foundCR)
{
    word[0] = 0;
    numOfSent = 0;
    foundCR = false;
    if (!m_textdata)
        return true;
    TextOffset length = 0;
    char separator = 0;
    bool endWithCR = false;
    const char* token = m_textdata->getNextWordAndLength(length, numOfSent, true, separator, endWithCR);
    if (!token)
        return true;
    if (separator != 0)
        appendBytes(word, " ", textEncoding());
    const std::size_t piece = takeWordPiece(token, length, numOfSent, lineLength(word));
    appendBytes(word, std::string_view(token, piece), textEncoding());
    return false;
}

// Takes as much of the token as fits beside the bytes already used. The cursor must stand right
// behind the token, because the rest is given back by moving it: if 255 of 300 bytes fit, it goes
// back 45.
std::size_t MainViewModel::takeWordPiece(
    const char* token, TextOffset length, std::int32_t& numOfSent, std::size_t used)
{
    const std::string_view bytes(token, static_cast<std::size_t>(length));
    const std::size_t piece = fittingBytes(bytes, kLineBufferSize - 1 - used, textEncoding());
    if (piece < bytes.size()) {
        // The rest of an over-long word comes as the next word; its sentence end with it.
        m_textdata->setCurrent(m_textdata->current() - static_cast<TextOffset>(bytes.size() - piece));
        // Cleared so that the sentence end is counted once, with the last piece of the word.
        numOfSent = 0;
    }
    return piece;
}

void MainViewModel::goBackFullWord()
{
    if (m_textdata)
        m_textdata->setCurrent(m_nLastFullPosition);
}

// Stepping back.

LayoutKey MainViewModel::layoutKey()
{
    // Holds what decides where lines and pages break: mode, column, font and view size. The
    // history is handed this key before it is used, so a new setting that moves the breaks belongs
    // in it too.
    const OptRec& options = getOptions();
    const ViewBounds bounds = mMeasurer.viewBounds();
    return LayoutKey {
        options.displayMode, options.font.margin, m_font.size, m_font.fontName.text(), bounds.width, bounds.height};
}

// Covers the position and the counts only. The display lines and the background flag aren't in it;
// a page start carries the ones it needs beside the snapshot. A field added here must also be put
// back in restore().
LayoutSnapshot MainViewModel::snapshot() const
{
    return LayoutSnapshot {m_nPreviousLines, m_nLines, m_lineLen, m_lineCount, m_sX, m_sY, m_fixation};
}

void MainViewModel::restore(const LayoutSnapshot& state)
{
    m_nPreviousLines = state.previousLines;
    m_nLines = state.lines;
    m_lineLen = state.lineLen;
    m_lineCount = state.lineCount;
    m_sX = state.x;
    m_sY = state.y;
    m_fixation = state.fixation;
}

// An anchor on the blank before a word and one on the word itself answer the same offset, so
// chunks can be compared by their first word. With only separators left it answers the size of the
// text.
TextOffset MainViewModel::firstWordFrom(TextOffset anchor) const
{
    TextOffset size = 0;
    const char* bytes = m_textdata->bufferAndSize(size);
    TextOffset pos = std::clamp<TextOffset>(anchor, 0, size);
    while (pos < size && TextData::isSeparator(static_cast<unsigned char>(bytes[pos])))
        ++pos;
    return pos;
}

// Tells whether there is anything to step back to. The walk back over separators ends at 0 when
// the chunk's first word is the first of the text, even if blanks or line ends stand before it.
bool MainViewModel::wordBefore(TextOffset anchor) const
{
    TextOffset size = 0;
    const char* bytes = m_textdata->bufferAndSize(size);
    TextOffset pos = firstWordFrom(anchor);
    while (pos > 0 && TextData::isSeparator(static_cast<unsigned char>(bytes[pos - 1])))
        --pos;
    return pos > 0;
}

void MainViewModel::forwardOneWord()
{
    if (!m_textdata)
        return;
    // From the chunk's first word: an anchor on the blank before it is no word of its own.
    m_textdata->useStart();
    m_textdata->pointToNextWord();
    m_textdata->forwardWords(1);
    calculateXY(true);
}

void MainViewModel::backwardOneWord()
{
    if (!m_textdata)
        return;
    // Starts from the chunk's anchor and not from the cursor, which already stands behind the
    // chunk on display.
    m_textdata->useStart();
    m_textdata->backWords(1, false);
    calculateXY(true);
}

// Answers false when no word lies before the chunk. When highlight comes back true, the chunk has
// been built already; otherwise only the cursor and the layout are ready, and the next
// displayTextBurst builds it.
bool MainViewModel::backBlock(bool& highlight)
{
    highlight = false;
    if (!m_textdata)
        return false;
    mHistory.keepFor(layoutKey());
    // A step back that hasn't been built yet counts as the chunk shown, so several steps in a row
    // go back one chunk each instead of repeating the first.
    const TextOffset shown = mHistory.pending() ? mHistory.pending()->anchor : m_textdata->start();
    if (!wordBefore(shown))
        return false;
    const std::int32_t mode = displayMode();
    const std::int32_t modeOpt = displayModeOpt();
    const bool pageMode = mode == kUnformattedPage || mode == kFormattedPage;
    if (pageMode && isHighlightOption(modeOpt)) {
        highlight = true;
        calculateWordsForHighlight(-1);
        return true;
    }
    if (const auto previous = mHistory.stepBack(shown)) {
        // Both lines are needed: displayTextBurst asks for the pending chunk by the cursor's
        // offset, so the cursor must stand at its anchor.
        mHistory.setPending(*previous);
        m_textdata->setCurrent(previous->anchor);
        return true;
    }
    // Nothing shown before since the last jump: the text is walked back by the option's rule,
    // and the layout starts afresh from there.
    mHistory.clear();
    if (pageMode) {
        calculateWordsForFullPage();
        return true;
    }
    switch (modeOpt) {
    case 0:
        calculateWordsForSingleLine();
        break;
    case 1:
        calculateWordsForFixation();
        break;
    case 2:
        calculateWordsForWholeLines();
        break;
    case 3:
        calculateWordsForSentences();
        break;
    case 4:
        calculateWordsForPhrasesNL();
        break;
    case 5:
        calculateWordsForPhrasesPunct();
        break;
    default:
        break;
    }
    calculateXY(true);
    return true;
}

bool MainViewModel::backToPos(TextOffset offset, bool& highlight)
{
    highlight = false;
    if (!m_textdata)
        return false;
    mHistory.keepFor(layoutKey());
    const std::int32_t mode = displayMode();
    const std::int32_t modeOpt = displayModeOpt();
    if ((mode == kUnformattedPage || mode == kFormattedPage) && isHighlightOption(modeOpt)) {
        // Raised to 0 because a negative target asks for the chunk before the current one, not for
        // an offset.
        calculateWordsForHighlight(std::max<TextOffset>(offset, 0));
        highlight = true;
        return true;
    }
    if (const auto chunk = mHistory.backTo(offset)) {
        mHistory.setPending(*chunk);
        m_textdata->setCurrent(offset);
        return true;
    }
    mHistory.clear();
    if (modeOpt == kEyeFixations)
        calculateWordsForFixation();
    else
        m_textdata->setPosition(offset);
    calculateXY(true);
    return true;
}

bool MainViewModel::buildChunk(bool resetLine, std::int32_t& words)
{
    BurstCounts counts;
    std::int32_t delay = 0;
    std::int32_t letters = 0;
    bool newPage = false;
    words = displayTextBurst(counts, delay, letters, resetLine, newPage);
    return newPage;
}

// The page is taken by value because the build below records into the history, and a reference to
// an entry there might not survive that. The old first line is put back too: calculateNewXY adds
// its width to find where the highlight goes.
bool MainViewModel::replayPage(PageStart page)
{
    restore(page.before);
    m_line[0] = page.previousFirstLine;
    m_bBackGroundSet = page.backgroundSet;
    m_textdata->setCurrent(page.anchor);
    std::int32_t words = 0;
    return buildChunk(page.resetLine, words);
}

bool MainViewModel::buildFreshPage(TextOffset offset)
{
    // Clears the background flag before the build, so the first chunk lays out a new page
    // background.
    reset();
    m_textdata->setPosition(offset);
    std::int32_t words = 0;
    return buildChunk(true, words);
}

// Builds the chunk before the current one for a negative target, else the chunk at that offset. It
// starts at a page's beginning and builds forward, so that the lines break as they do in normal
// reading. Answers whether the last chunk built began a page.
bool MainViewModel::calculateWordsForHighlight(TextOffset target)
{
    if (!m_textdata)
        return false;
    mHistory.keepFor(layoutKey());
    const bool chunkBefore = target < 0;
    if (chunkBefore)
        target = m_textdata->start();
    bool newPage = false;
    // A page that starts at the target itself will do when the target is wanted, but not when the
    // chunk before it is.
    if (const PageStart* page = mHistory.pageBefore(target, !chunkBefore)) {
        newPage = replayPage(*page);
    } else if (chunkBefore) {
        // No page remembered before the chunk: a page is laid out afresh, a page's worth of
        // lines back from it.
        ChunkStepBack walk(*this);
        walk.toFirstWordOfChunk();
        m_textdata->setCurrent(std::min(m_textdata->current(), target));
        walk.walkBackLines(calculateLinesLeft(0));
        newPage = buildFreshPage(m_textdata->current());
    } else {
        newPage = buildFreshPage(target);
    }
    // Forward to the chunk wanted: the last one before the target, or the first whose start
    // reaches it.
    for (;;) {
        // With chunks starting at 100, 112 and 125, the chunk before 125 is found once the cursor
        // reaches 125, with 112 on display. For an offset of 112, the loop goes on until the chunk
        // shown starts there.
        const TextOffset next = m_textdata->current();
        if (m_textdata->endOfText() || (chunkBefore ? next >= target : m_textdata->start() >= target))
            break;
        std::int32_t words = 0;
        const bool turned = buildChunk(false, words);
        // Stops when a build gave no words or left the cursor where it was, as the target would
        // then never be reached.
        if (words == 0 || m_textdata->current() <= next)
            break;
        newPage = turned;
    }
    return newPage;
}

// Goes to the page before the one on display and builds its first chunk. A page that begins at
// offset 0 has none before it, so nothing happens.
void MainViewModel::lastPage()
{
    if (!m_textdata || m_TopPagePosition == 0)
        return;
    mHistory.keepFor(layoutKey());
    // The page on display is looked up first, since the highlight may be far down it; the page
    // before is then sought from that page's own start.
    const PageStart* shown = mHistory.pageBefore(m_textdata->start(), true);
    if (const PageStart* previous = shown ? mHistory.pageBefore(shown->anchor) : nullptr) {
        replayPage(*previous);
        return;
    }
    // No page remembered before this one: a page laid out afresh, a page's worth of lines
    // back from where this one begins.
    m_textdata->setCurrent(m_TopPagePosition);
    ChunkStepBack(*this).walkBackLines(calculateLinesLeft(0));
    buildFreshPage(m_textdata->current());
}

bool MainViewModel::searchString(std::string_view utf8)
{
    if (!m_textdata)
        return false;
    // No value comes back when the search text can't be put into the text's encoding, which counts
    // as not found. A hit is treated as a jump: setPosition clears the history and builds the
    // chunk there.
    const std::optional<std::string> text = m_textdata->searchTextFromUtf8(utf8);
    if (!text || !m_textdata->searchForSentence(*text))
        return false;
    setPosition(m_textdata->current());
    return true;
}

// This and the walks below move the text's cursor back by the rule of one option, and do nothing
// without a text. They build no chunk; the walker is made for the one call and works on this
// object.
void MainViewModel::gobackLines()
{
    if (m_textdata)
        ChunkStepBack(*this).gobackLines();
}

void MainViewModel::calculateWordsForSingleLine()
{
    if (m_textdata)
        ChunkStepBack(*this).calculateWordsForSingleLine();
}

void MainViewModel::calculateWordsForFixation()
{
    if (m_textdata)
        ChunkStepBack(*this).calculateWordsForFixation();
}

void MainViewModel::calculateWordsForWholeLines()
{
    if (m_textdata)
        ChunkStepBack(*this).calculateWordsForWholeLines();
}

void MainViewModel::calculateWordsForSentences()
{
    if (m_textdata)
        ChunkStepBack(*this).calculateWordsForSentences();
}

void MainViewModel::calculateWordsForPhrasesNL()
{
    if (m_textdata)
        ChunkStepBack(*this).calculateWordsForPhrasesNL();
}

void MainViewModel::calculateWordsForPhrasesPunct()
{
    if (m_textdata)
        ChunkStepBack(*this).calculateWordsForPhrasesPunct();
}

// Used for pages without highlighting when the history has no chunk to go back to. The page is
// built by the next displayTextBurst.
void MainViewModel::calculateWordsForFullPage()
{
    if (m_textdata)
        ChunkStepBack(*this).calculateWordsForFullPage();
}
