/*
 * Reads the two familiar-word lists from their stored bytes and writes them back in the same form.
 * Loading passes the file's bytes to decode only after a complete read, and encode reverses the
 * same steps: byte offset, CR LF lines and separator.
 */
#include "training/readability/WordListFile.h"

#include "core/files/ObjUtils.h"
#include "platform/files/FileSystem.h"
#include "training/readability/WordScan.h"

#include <algorithm>

std::optional<WordLists> WordListFile::loadWordLists()
{
    return loadWordLists(ObjUtils::internalPath() + kFileName);
}

std::optional<WordLists> WordListFile::loadWordLists(const std::string& path)
{
    const platform::fs::StoredBytes stored = platform::fs::readStoredFile(path, kMaxFileBytes);
    if (stored.status != platform::fs::ReadStatus::Read)
        return std::nullopt;
    return decode(stored.bytes);
}

WordLists WordListFile::decode(std::string_view bytes)
{
    std::string plain(bytes);
    // Narrowing back to a byte makes the subtraction wrap, which undoes the addition in encode:
    // 0x41 is stored as 0x8D and returns as 0x41.
    for (char& c : plain)
        c = static_cast<char>(static_cast<std::uint8_t>(c) - kByteOffset);

    std::vector<std::string> lists[2];
    int current = 0;
    std::size_t start = 0;
    for (std::size_t end = plain.find("\r\n"); end != std::string::npos; end = plain.find("\r\n", start)) {
        std::string word = plain.substr(start, end - start);
        start = end + 2;
        if (word.empty())
            continue;
        // Words before the separator go to the Spache list and later ones to the Dale-Chall list.
        // Without a separator the second list stays empty.
        if (word == kListSeparator) {
            current = 1;
            continue;
        }
        word.resize(storedWordForm(word).size());
        upperCaseInPlace(word);
        lists[current].push_back(std::move(word));
    }
    return WordLists {WordList(std::move(lists[0])), WordList(std::move(lists[1]))};
}

std::string WordListFile::encode(std::vector<std::string> spache, std::vector<std::string> daleChall)
{
    std::string plain;
    auto append = [&plain](std::vector<std::string>& words) {
        // Upper-casing comes before sorting, since it changes the byte order.
        for (std::string& word : words)
            upperCaseInPlace(word);
        std::sort(words.begin(), words.end());
        for (const std::string& word : words)
            plain += word + "\r\n";
    };
    append(spache);
    plain += std::string(kListSeparator) + "\r\n";
    append(daleChall);
    for (char& c : plain)
        c = static_cast<char>(static_cast<std::uint8_t>(c) + kByteOffset);
    return plain;
}
