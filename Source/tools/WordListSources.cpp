/*
 * Checks a word list line by line in one pass. A line meets the tests for blank, characters,
 * length and repetition in that order and stops at the first it fails, so it gives at most one
 * problem. Accepted words keep their spelling; the upper-case copies serve the comparison alone.
 */
#include "tools/WordListSources.h"

#include "training/readability/WordList.h"
#include "training/readability/WordScan.h"

#include <algorithm>
#include <set>

namespace {

// Plain ASCII ranges, independent of the locale: the bytes of an accented UTF-8 letter are
// refused.
bool isWordByte(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'' || c == '-';
}

} // namespace

WordListSource parseWordListSource(const std::string& text)
{
    WordListSource source;
    std::set<std::string> seen;
    std::size_t start = 0;
    for (int lineNumber = 1; start < text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        // Only one CR is dropped and blanks are not trimmed, so "cat " is reported.
        if (!word.empty() && word.back() == '\r')
            word.pop_back();
        if (word.empty())
            continue;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (!std::all_of(word.begin(), word.end(), [](char c) { return isWordByte(static_cast<unsigned char>(c)); })) {
            source.problems.push_back(where + "\"" + word + "\" holds a character other than letters, \"'\" and \"-\"");
            continue;
        }
        if (word.size() > kWordListMaxWordLength) {
            source.problems.push_back(
                where + "\"" + word + "\" is longer than " + std::to_string(kWordListMaxWordLength) + " characters");
            continue;
        }
        std::string upper = word;
        upperCaseInPlace(upper);
        // "Cat" after "cat" fails here, and the first spelling stays.
        if (!seen.insert(upper).second) {
            source.problems.push_back(where + "\"" + word + "\" is listed twice");
            continue;
        }
        source.words.push_back(word);
    }
    return source;
}
