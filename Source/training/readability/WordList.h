#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// The longest word a familiar-word list or a list of the text's words keeps; longer words are
/// cut to it where they are stored.
inline constexpr std::size_t kWordListMaxWordLength = 20;

/// A familiar-word list: upper-case words of at most kWordListMaxWordLength bytes in ascending
/// byte order, searched by halving.
class WordList final {
public:
    WordList() = default;
    /// Takes the words as they are (already upper-cased), cut to the longest length, and sorts
    /// them, so that a list stored out of order still finds every word.
    explicit WordList(std::vector<std::string> words);

    /// True when the word equals an entry byte for byte; a word longer than any entry can be
    /// is never found.
    [[nodiscard]] bool contains(std::string_view word) const;
    std::size_t size() const { return mWords.size(); }
    bool empty() const { return mWords.empty(); }
    const std::vector<std::string>& words() const { return mWords; }

private:
    std::vector<std::string> mWords;
};

/// The first kWordListMaxWordLength bytes of a word: the form in which lists store it.
std::string_view storedWordForm(std::string_view word);
