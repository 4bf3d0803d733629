/*
 * Looks words up by binary search in a vector that the constructor cuts and sorts, and that no
 * method changes afterwards.
 */
#include "training/readability/WordList.h"

#include <algorithm>

WordList::WordList(std::vector<std::string> words)
    : mWords(std::move(words))
{
    for (std::string& word : mWords)
        word.resize(storedWordForm(word).size());
    std::sort(mWords.begin(), mWords.end());
}

bool WordList::contains(std::string_view word) const
{
    // Entries were cut to 20 bytes, so a 21-byte word is rejected here even if its first 20 bytes
    // are listed.
    if (word.size() > kWordListMaxWordLength)
        return false;
    return std::binary_search(
        mWords.begin(), mWords.end(), word, [](std::string_view a, std::string_view b) { return a < b; });
}

std::string_view storedWordForm(std::string_view word)
{
    return word.substr(0, std::min(word.size(), kWordListMaxWordLength));
}
