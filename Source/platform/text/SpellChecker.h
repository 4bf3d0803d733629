#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The spelling service of the editors' text views: one English dictionary (hunspell's),
/// opened on first use and kept for the run. Without a dictionary every word passes and
/// nothing is suggested, so an editor works the same, only without underlines.
class SpellChecker final {
public:
    /// The host's English dictionary.
    static constexpr const char* kAffixPath = "/usr/share/hunspell/en_US.aff";
    static constexpr const char* kDictionaryPath = "/usr/share/hunspell/en_US.dic";
    /// Longer words are never looked up (and pass): no dictionary word is this long.
    static constexpr std::size_t kMaxWordBytes = 100;

    /// The shared checker over the host's English dictionary.
    static SpellChecker& instance();

    /// A checker over the dictionary of the two files (UTF-8 words).
    SpellChecker(const std::string& affixPath, const std::string& dictionaryPath);
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    /// True when a dictionary was found and opened.
    bool available() const { return mHandle != nullptr; }
    /// True when the UTF-8 word is spelled right, or cannot be checked.
    bool checkWord(std::string_view utf8Word) const;
    /// Words the dictionary offers instead of a misspelled one, best first, at most limit.
    std::vector<std::string> suggestions(std::string_view utf8Word, std::size_t limit = 8) const;

private:
    struct Handle;
    std::unique_ptr<Handle> mHandle;
};

} // namespace platform
