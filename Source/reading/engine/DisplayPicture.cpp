#include "reading/engine/DisplayPicture.h"

#include "reading/engine/MainViewModel.h"
#include "reading/engine/TextMeasurer.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::int32_t kCenterText = 0;

std::string lineText(const LineBuffer& line)
{
    return std::string(line.data(), lineLength(line));
}

} // namespace

DisplayPicture DisplayPicture::of(MainViewModel& view)
{
    DisplayPicture picture;
    if (view.graphicsMode()) {
        picture.imageMode = true;
        DispImg* list = view.graphicsList();
        const ImageDef* image = list ? list->getCurrentImage() : nullptr;
        if (!image)
            return picture;
        const ViewBounds bounds = view.viewBounds();
        while (static_cast<float>(image->width) > bounds.width || static_cast<float>(image->height) > bounds.height) {
            if (!list->incrementImage())
                return picture;
            image = list->getCurrentImage();
        }
        picture.image = image;
        picture.imageAt = list->getPt(bounds.width, bounds.height);
        return picture;
    }
    const bool highlight = isHighlightOption(view.displayModeOpt());
    const float line = view.lineHeight();
    const TextEncoding encoding = view.textEncoding();
    const auto add = [&](std::vector<PictureText>& to, std::string bytes, TextEncoding enc, float x, float y, bool lit,
                         float height) {
        PictureText t {std::move(bytes), enc, x, y, 0.0f, height, lit};
        if (lit)
            t.width = view.stringWidth(t.bytes); // measured as the text's own bytes
        to.push_back(std::move(t));
    };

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
        PictureText t {std::string(1, view.m_cChar), TextEncoding::MacRoman, x, y, size.width, size.height, highlight};
        picture.texts.push_back(std::move(t));
        return picture;
    }
    const std::int32_t lines = std::clamp(view.m_nLines, 0, kMaxDisplayLines);
    if (lines == 0)
        return picture;

    // Only the highlight needs the blanks' width.
    const float blank = highlight ? view.stringWidth(" ") : 0.0f;
    std::vector<PictureText> chunk;
    for (std::int32_t i = 0; i < lines; ++i) {
        std::string text = lineText(view.m_line[static_cast<std::size_t>(i)]);
        if (!text.empty() && text.back() == ' ')
            text.pop_back();
        float x = view.m_sX;
        if (highlight) {
            // The highlight lies behind the words, not the blanks before them.
            const std::size_t k = std::min(text.find_first_not_of(' '), text.size());
            text.erase(0, k);
            x += static_cast<float>(k) * blank;
        }
        if (!text.empty())
            add(chunk, std::move(text), encoding, x, view.m_sY + static_cast<float>(i) * line, highlight, line);
    }
    // Display lines emptied (after a character was cleared) show only the background.
    if (chunk.empty())
        return picture;
    if (highlight) {
        const float margin = view.marginStart();
        const std::int32_t page = std::clamp(view.m_nBackgroundLines, 0, kMaxDisplayLines);
        for (std::int32_t i = 0; i < page; ++i) {
            std::string text = lineText(view.m_backgroundLine[static_cast<std::size_t>(i)]);
            if (!text.empty())
                add(picture.texts, std::move(text), encoding, margin, static_cast<float>(i) * line, false, line);
        }
    }
    for (PictureText& t : chunk)
        picture.texts.push_back(std::move(t));
    return picture;
}
