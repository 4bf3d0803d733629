#include "reading/engine/DisplayPicture.h"

#include "reading/engine/MainViewModel.h"
#include "reading/engine/TextMeasurer.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::int32_t kCenterText = 0;

std::string_view lineText(const LineBuffer& line)
{
    return {line.data(), lineLength(line)};
}

// The part of a display line the chunk draws: without its trailing blank, and with a
// highlight without the blanks before its words, which the highlight does not cover.
struct ChunkLine {
    std::string_view text;
    std::size_t leadingBlanks = 0;
};

ChunkLine chunkLine(const LineBuffer& line, bool highlight)
{
    std::string_view text = lineText(line);
    if (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::size_t k = 0;
    if (highlight) {
        k = std::min(text.find_first_not_of(' '), text.size());
        text.remove_prefix(k);
    }
    return {text, k};
}

// Writes the next text of the picture over what the slot held before.
class TextWriter {
public:
    explicit TextWriter(std::vector<PictureText>& texts)
        : mTexts(texts)
    {
    }
    ~TextWriter() { mTexts.resize(mUsed); }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    PictureText& next(std::string_view bytes, TextEncoding encoding, float x, float y, bool lit, float height)
    {
        if (mUsed == mTexts.size())
            mTexts.emplace_back();
        PictureText& t = mTexts[mUsed++];
        t.bytes.assign(bytes);
        t.encoding = encoding;
        t.x = x;
        t.y = y;
        t.width = 0.0f;
        t.height = height;
        t.highlight = lit;
        return t;
    }

private:
    std::vector<PictureText>& mTexts;
    std::size_t mUsed = 0;
};

} // namespace

DisplayPicture DisplayPicture::of(MainViewModel& view)
{
    DisplayPicture picture;
    fill(view, picture);
    return picture;
}

void DisplayPicture::fill(MainViewModel& view, DisplayPicture& picture)
{
    picture.imageMode = false;
    picture.image = nullptr;
    picture.imageAt = ImagePoint {};
    TextWriter writer(picture.texts);
    if (view.graphicsMode()) {
        picture.imageMode = true;
        DispImg* list = view.graphicsList();
        const ImageDef* image = list ? list->getCurrentImage() : nullptr;
        if (!image)
            return;
        const ViewBounds bounds = view.viewBounds();
        while (static_cast<float>(image->width) > bounds.width || static_cast<float>(image->height) > bounds.height) {
            if (!list->incrementImage())
                return;
            image = list->getCurrentImage();
        }
        picture.image = image;
        picture.imageAt = list->getPt(bounds.width, bounds.height);
        return;
    }
    const bool highlight = isHighlightOption(view.displayModeOpt());
    const float line = view.lineHeight();
    const TextEncoding encoding = view.textEncoding();

    if (view.m_cChar != ' ') {
        // One character instead of the text: centred in Center Text, else at the column's
        // top-left corner; measured as the single byte it is.
        const auto c = static_cast<unsigned char>(view.m_cChar);
        const TextSize size = view.characterSize(c);
        float x = view.marginStart();
        float y = 0.0f;
        if (view.displayMode() == kCenterText) {
            const ViewBounds bounds = view.viewBounds();
            x = bounds.x + bounds.width * 0.5f - size.width * 0.5f;
            y = static_cast<float>(static_cast<double>(view.getViewHeight()) * 0.5 - size.height * 0.5);
        }
        PictureText& t
            = writer.next(std::string_view(&view.m_cChar, 1), TextEncoding::MacRoman, x, y, highlight, size.height);
        t.width = size.width;
        return;
    }
    const std::int32_t lines = std::clamp(view.m_nLines, 0, kMaxDisplayLines);
    // Display lines emptied (after a character was cleared) show only the background.
    bool anyText = false;
    for (std::int32_t i = 0; i < lines && !anyText; ++i)
        anyText = !chunkLine(view.m_line[static_cast<std::size_t>(i)], highlight).text.empty();
    if (!anyText)
        return;

    // Under the highlight the page comes first; the chunk is drawn over it.
    if (highlight) {
        const float margin = view.marginStart();
        const std::int32_t page = std::clamp(view.m_nBackgroundLines, 0, kMaxDisplayLines);
        for (std::int32_t i = 0; i < page; ++i) {
            const std::string_view text = lineText(view.m_backgroundLine[static_cast<std::size_t>(i)]);
            if (!text.empty())
                writer.next(text, encoding, margin, static_cast<float>(i) * line, false, line);
        }
    }
    // Only the highlight needs the blanks' width.
    const float blank = highlight ? view.stringWidth(" ") : 0.0f;
    for (std::int32_t i = 0; i < lines; ++i) {
        const ChunkLine chunk = chunkLine(view.m_line[static_cast<std::size_t>(i)], highlight);
        if (chunk.text.empty())
            continue;
        const float x = view.m_sX + static_cast<float>(chunk.leadingBlanks) * blank;
        PictureText& t
            = writer.next(chunk.text, encoding, x, view.m_sY + static_cast<float>(i) * line, highlight, line);
        if (highlight)
            t.width = view.stringWidth(t.bytes); // measured as the text's own bytes
    }
}
