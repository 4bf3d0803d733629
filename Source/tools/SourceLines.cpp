/*
 * Cuts readable content sources into usable pieces without keeping any state. sourceLines reduces
 * a whole text to numbered, trimmed lines, and the other functions break one such line into key
 * and value, fields, words or numbers. Failures come back as plain results, so the wording of a
 * message is left to the caller.
 */
#include "tools/SourceLines.h"

#include <charconv>
#include <cmath>

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<SourceLine> sourceLines(const std::string& source)
{
    std::vector<SourceLine> out;
    std::size_t at = 0;
    int number = 0;
    while (at < source.size()) {
        std::size_t end = source.find('\n', at);
        if (end == std::string::npos)
            end = source.size();
        // Counted before the filter below, so skipped lines still count: "# a", a blank line and
        // "x = 1" give one line numbered 3.
        ++number;
        std::string text = trimmed(source.substr(at, end - at));
        if (!text.empty() && text.front() != '#')
            out.push_back({number, std::move(text)});
        at = end + 1;
    }
    return out;
}

bool splitKeyValue(const std::string& line, std::string& key, std::string& value)
{
    // Only the first "=" divides: "a = b = c" gives "a" and "b = c". An empty value is accepted.
    const auto equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    key = trimmed(line.substr(0, equals));
    value = trimmed(line.substr(equals + 1));
    return !key.empty();
}

std::vector<std::string> splitFields(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    // One field more than there are bars: "a||b" gives "a", "" and "b", and an empty text gives
    // one empty field.
    while (true) {
        const auto bar = text.find('|', at);
        out.push_back(trimmed(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at)));
        if (bar == std::string::npos)
            return out;
        at = bar + 1;
    }
}

std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(" \t", at);
        if (start == std::string::npos)
            break;
        const auto end = text.find_first_of(" \t", start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        at = end == std::string::npos ? text.size() : end;
    }
    return out;
}

bool parseInteger(const std::string& text, long long& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12x" stops before the end and is refused, though value already holds 12. A leading "+" or
    // blank is refused too.
    return !text.empty() && ec == std::errc() && ptr == end;
}

bool parseDecimal(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent, so "1e3" fails; "inf" and "nan" do parse and are stopped
    // by isfinite.
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(value);
}
