/*
 * Prints to stderr what went wrong and ends the process with abort. checkSameBytes shows both
 * strings first and then stops through check.
 */
#include "support/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace lumfuzz {

namespace {

void printEscaped(const char* label, const std::string& bytes)
{
    std::fprintf(stderr, "%s (%zu bytes): \"", label, bytes.size());
    const std::size_t shown = bytes.size() < 400 ? bytes.size() : 400;
    for (std::size_t i = 0; i < shown; ++i) {
        // Unsigned, so that bytes from 0x80 up are not negative: é in UTF-8 shows as \xC3\xA9.
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02X", c);
    }
    std::fprintf(stderr, "%s\"\n", shown < bytes.size() ? "..." : "");
}

} // namespace

void check(bool holds, std::string_view what)
{
    if (holds)
        return;
    // The view need not end in a null, so its length goes along.
    std::fprintf(stderr, "broken property: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void checkSameBytes(const std::string& first, const std::string& second, std::string_view what)
{
    if (first == second)
        return;
    printEscaped("first", first);
    printEscaped("second", second);
    check(false, what);
}

} // namespace lumfuzz
