#include "reading/engine/DisplayPicture.h"

#include "core/settings/StandardOptions.h"
#include "reading/engine/MainViewModel.h"
#include "reading/engine/TextMeasurer.h"

#include <algorithm>
#include <cstring>

namespace {

// Pages are read in smaller fonts than single chunks; the count-down's digit is never smaller
// than the defaults' Center Text would show it, so that it reads as large in every mode.
float characterScale(std::int32_t fontSize)
{
    constexpr std::int32_t least = StandardOptions::kDefaultFontSize;
    return fontSize > 0 && fontSize < least ? static_cast<float>(least) / static_cast<float>(fontSize) : 1.0f;
}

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
        t.scale = 1.0f;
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
        // One character instead of the text (the count-down's digits): no chunk of any mode, so
        // every mode shows it as Center Text does, in the middle of the view in the plain text
        // colours, rather than where a page's first word would go. Measured as the single byte
        // it is.
        const auto c = static_cast<unsigned char>(view.m_cChar);
        const float scale = characterScale(view.font().size);
        const TextSize measured = view.characterSize(c);
        const TextSize size {measured.width * scale, measured.height * scale};
        const ViewBounds bounds = view.viewBounds();
        const float x = bounds.x + bounds.width * 0.5f - size.width * 0.5f;
        const auto y = static_cast<float>(static_cast<double>(view.getViewHeight()) * 0.5 - size.height * 0.5);
        PictureText& t
            = writer.next(std::string_view(&view.m_cChar, 1), TextEncoding::MacRoman, x, y, false, size.height);
        t.width = size.width;
        t.scale = scale;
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
