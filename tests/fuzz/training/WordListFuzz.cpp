// A word list file, whatever it holds, decodes to two lists that the encoder writes in a
// form that decodes to the same lists.
#include "training/readability/WordListFile.h"

#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const WordLists first = WordListFile::decode(lumfuzz::bytesOf(data, size));
    for (const WordList* list : {&first.spache, &first.daleChall})
        for (const std::string& word : list->words()) {
            lumfuzz::check(!word.empty() && word.size() <= kWordListMaxWordLength, "a listed word has its length");
            lumfuzz::check(list->contains(word), "a listed word is found");
        }
    const std::string written = WordListFile::encode(first.spache.words(), first.daleChall.words());
    const WordLists again = WordListFile::decode(written);
    lumfuzz::check(again.spache.words() == first.spache.words(), "the first list decodes the same");
    lumfuzz::check(again.daleChall.words() == first.daleChall.words(), "the second list decodes the same");
    return 0;
}
