#include "admin/users/UserListFile.h"

#include "platform/text/MacRoman.h"

#include <algorithm>

namespace {

std::string_view dropLeading(std::string_view text, char c)
{
    while (!text.empty() && text.front() == c)
        text.remove_prefix(1);
    return text;
}

// Characters of a line of UTF-8 text: its code points.
std::size_t characterCount(std::string_view line)
{
    std::size_t count = 0;
    for (unsigned char c : line)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

// True when only line ends remain from the position on.
bool onlyLineEndsFrom(std::string_view text, std::size_t at)
{
    return text.find_first_not_of("\r\n", at) == std::string_view::npos;
}

} // namespace

std::string UserListFile::cleanName(std::string_view field, char delimiter)
{
    field = dropLeading(field, ' ');
    field = dropLeading(field, delimiter);
    field = dropLeading(field, ' ');
    field = dropLeading(field, delimiter);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    return std::string(field);
}

UserListFile::Parse UserListFile::parse(std::string_view bytes, char delimiter)
{
    Parse out;
    // The file's encoding is known only here: a text that is not UTF-8 is Mac Roman, read
    // as such once. Each Mac Roman byte is one character and the delimiters and line ends
    // are ASCII, so the lines, fields and character counts are those of the file.
    const std::string decoded
        = platform::isValidUtf8(bytes) ? std::string(bytes) : platform::macRomanToUtf8(platform::MacRomanText(bytes));
    const std::string_view text = decoded;
    auto field = [&](std::string_view raw) { return cleanName(raw, delimiter); };
    std::size_t at = 0;
    for (int line = 1; at < text.size(); ++line) {
        if (onlyLineEndsFrom(text, at))
            break; // the empty lines that end the text
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        const std::string_view content = text.substr(at, end - at);
        at = end + 1;
        if (end < text.size() && text[end] == '\r' && at < text.size() && text[at] == '\n')
            ++at;

        auto fail = [&](Fault fault) {
            out.fault = fault;
            out.faultLine = line;
            return out;
        };
        if (characterCount(content) > kMaxLineCharacters)
            return fail(Fault::LineTooLong);
        const std::size_t first = content.find(delimiter);
        if (first == std::string_view::npos)
            return fail(Fault::NoFirstDelimiter);
        const std::size_t second = content.find(delimiter, first + 1);
        if (second == std::string_view::npos)
            return fail(Fault::NoSecondDelimiter);
        UserListRecord record;
        record.name = field(content.substr(0, first));
        record.password = field(content.substr(first + 1, second - first - 1));
        record.className = field(content.substr(second + 1));
        record.line = line;
        out.records.push_back(std::move(record));
    }
    return out;
}
