#include "reading/images/ImageListFile.h"

#include "reading/options/NumberField.h"

#include <algorithm>
#include <optional>

namespace {

bool lineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The numbers of a line from `at`. Every field but the first of a colour line follows a
// comma, and the byte right after a comma must be neither the line's end nor a line end;
// blanks after it are skipped. A field ends at the next comma, the last at the line's end.
// Nothing when the line breaks those rules or a field but the last lacks its comma.
std::optional<std::vector<std::int32_t>> numberFields(
    std::string_view line, std::size_t at, std::size_t count, bool firstAfterComma)
{
    std::vector<std::int32_t> numbers;
    for (std::size_t field = 0; field < count; ++field) {
        if ((field > 0 || firstAfterComma) && (at == line.size() || lineEnd(line[at])))
            return std::nullopt;
        while (at < line.size() && line[at] == ' ')
            ++at;
        const std::size_t comma = line.find(',', at);
        const bool last = field + 1 == count;
        if (!last && comma == std::string_view::npos)
            return std::nullopt;
        numbers.push_back(NumberField::read(line.substr(at, last ? std::string_view::npos : comma - at)));
        at = last ? line.size() : comma + 1;
    }
    return numbers;
}

std::uint16_t component(std::int32_t value)
{
    return static_cast<std::uint16_t>(std::clamp(value, 0, 255) * 257);
}

} // namespace

ImageListFile ImageListFile::parse(std::string_view bytes)
{
    ImageListFile file;
    bool colorRead = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t length = std::min(kMaxLineBytes, bytes.size() - start);
        const std::size_t feed = bytes.substr(start, length).find('\n');
        if (feed != std::string_view::npos)
            length = feed + 1;
        const std::string_view line = bytes.substr(start, length);
        start += length;
        if (line.front() == '\n' || line.front() == '\r' || line.front() == '/')
            continue;

        if (!colorRead) {
            colorRead = true; // the colour line is this one, understood or not
            const auto rgb = numberFields(line, 0, 3, false);
            if (!rgb) {
                ++file.badLines;
                continue;
            }
            file.background = {component((*rgb)[0]), component((*rgb)[1]), component((*rgb)[2])};
            continue;
        }

        std::size_t pathStart = 0;
        while (pathStart < line.size() && line[pathStart] == ' ')
            ++pathStart;
        const std::size_t comma = line.find(',', pathStart);
        const auto numbers = comma == std::string_view::npos ? std::nullopt : numberFields(line, comma + 1, 5, true);
        if (!numbers || comma == pathStart) {
            ++file.badLines;
            continue;
        }
        ImageLine picture;
        std::string path(line.substr(pathStart, comma - pathStart));
        std::replace(path.begin(), path.end(), '\\', '/');
        picture.path = platform::MacRomanText(std::move(path));
        picture.reserved1 = (*numbers)[0];
        picture.hPos = (*numbers)[1];
        picture.vPos = (*numbers)[2];
        picture.showMs = (*numbers)[3];
        picture.reserved2 = (*numbers)[4];
        file.pictures.push_back(std::move(picture));
    }
    return file;
}
