/*
 * Keeps one hunspell handle that is either open or null from construction on, and answers spelling
 * questions through it. Both lookups run the same guards before touching hunspell, then copy the
 * view into a string because the library wants a terminated C string. A word that fails a guard
 * counts as correct and gets no suggestions.
 */
#include "platform/text/SpellChecker.h"

#include "platform/files/FileSystem.h"

#include <hunspell.h>

namespace platform {

struct SpellChecker::Handle {
    Hunhandle* hunspell = nullptr;
    ~Handle() { Hunspell_destroy(hunspell); }
};

SpellChecker& SpellChecker::instance()
{
    static auto* checker = new SpellChecker(kAffixPath, kDictionaryPath); // lives for the whole run
    return *checker;
}

SpellChecker::SpellChecker(const std::string& affixPath, const std::string& dictionaryPath)
{
    // hunspell opens missing files without a word of complaint and then knows no word at all,
    // which would underline everything.
    if (!fs::isRegularFile(affixPath) || !fs::isRegularFile(dictionaryPath))
        return;
    Hunhandle* hunspell = Hunspell_create(affixPath.c_str(), dictionaryPath.c_str());
    if (!hunspell)
        return;
    mHandle = std::make_unique<Handle>();
    mHandle->hunspell = hunspell;
}

// Defaulted here because unique_ptr needs the complete Handle to delete it, and the header only
// declares that type.
SpellChecker::~SpellChecker() = default;

bool SpellChecker::checkWord(std::string_view utf8Word) const
{
    if (!mHandle || utf8Word.empty() || utf8Word.size() > kMaxWordBytes)
        return true;
    const std::string word(utf8Word);
    // Hunspell would stop at the NUL and judge only the part before it.
    if (word.find('\0') != std::string::npos)
        return true;
    return Hunspell_spell(mHandle->hunspell, word.c_str()) != 0;
}

std::vector<std::string> SpellChecker::suggestions(std::string_view utf8Word, std::size_t limit) const
{
    std::vector<std::string> words;
    if (!mHandle || utf8Word.empty() || utf8Word.size() > kMaxWordBytes)
        return words;
    const std::string word(utf8Word);
    if (word.find('\0') != std::string::npos)
        return words;
    char** list = nullptr;
    const int count = Hunspell_suggest(mHandle->hunspell, &list, word.c_str());
    for (int i = 0; i < count && words.size() < limit; ++i)
        words.emplace_back(list[i]);
    // Takes the full count, even when limit ended the copying early; words holds its own copies.
    Hunspell_free_list(mHandle->hunspell, &list, count);
    return words;
}

} // namespace platform
