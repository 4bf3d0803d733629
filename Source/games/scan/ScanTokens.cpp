/*
 * Cuts a text's bytes into words, blank runs and line ends, then into pieces that fit an item's
 * word field. items() works on what tokenize() returns, so the larger limit is applied first: a
 * word of 300 bytes becomes tokens of 255 and 45, then items of six times 40, 15, 40 and 5 bytes.
 */
#include "games/scan/ScanTokens.h"

#include <algorithm>

std::vector<std::string> ScanTokens::tokenize(std::string_view bytes)
{
    std::vector<std::string> tokens;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const char first = bytes[at];
        if (first == kBlank) {
            std::size_t end = at;
            while (end < bytes.size() && bytes[end] == kBlank && end - at < kMaxTokenBytes)
                ++end;
            tokens.emplace_back(bytes.substr(at, end - at));
            at = end;
        } else if (first == kLineEnd) {
            tokens.emplace_back(1, kLineEnd);
            at += 2; // the LF of CR LF, whatever it is; a last lone CR has none
        } else {
            std::string word;
            // A zero byte moves at on without being stored. A full word stops with at still on the
            // byte that did not fit, so the outer loop begins the next token there and nothing is
            // lost.
            while (at < bytes.size() && bytes[at] != kBlank && bytes[at] != kLineEnd) {
                if (bytes[at] != '\0' && word.size() < kMaxTokenBytes)
                    word.push_back(bytes[at]);
                else if (bytes[at] != '\0')
                    break; // a word of more than 255 bytes goes on in the next token
                ++at;
            }
            // A stretch of zero bytes alone leaves nothing to store.
            if (!word.empty())
                tokens.push_back(std::move(word));
        }
    }
    return tokens;
}

std::vector<GameWordRec> ScanTokens::items(std::string_view bytes)
{
    std::vector<GameWordRec> items;
    for (const std::string& token : tokenize(bytes)) {
        for (std::size_t piece = 0; piece < token.size(); piece += kWordBytes) {
            GameWordRec item;
            item.setWord(platform::MacRomanText(std::string_view(token).substr(piece, kWordBytes)));
            items.push_back(item);
        }
    }
    return items;
}

bool ScanTokens::isWord(std::string_view token)
{
    return !token.empty() && token.front() != kLineEnd && token.front() != kBlank;
}

bool ScanTokens::hasWord(const std::vector<GameWordRec>& items)
{
    return std::any_of(items.begin(), items.end(), [](const GameWordRec& item) { return isWord(item.wordText()); });
}
