#pragma once

#include "platform/text/MacRomanText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// A growable list of texts (UTF-8) with Mac Roman C-string access and case-insensitive search.
/// Indexes are 0-based; an index outside the list is the caller's error and is answered with
/// an empty text or ignored.
class LumStringList {
public:
    LumStringList() = default;
    virtual ~LumStringList();
    LumStringList(const LumStringList&) = default;
    LumStringList& operator=(const LumStringList&) = default;
    LumStringList(LumStringList&&) = default;
    LumStringList& operator=(LumStringList&&) = default;

    /// Number of texts.
    int count() const;
    /// Appends a text.
    void addString(const std::string& text);
    /// Appends the text of Mac Roman text.
    void addCString(const platform::MacRomanText& macRoman);
    /// Replaces the text at the index with the text of Mac Roman text.
    void replaceCString(const platform::MacRomanText& macRoman, int index);
    /// Removes the text at the index.
    void deleteStringAtIndex(int index);
    /// The text at the index.
    const std::string& getStringAtIndex(int index) const;
    /// Zero-fills the buffer's size bytes, then writes the text in Mac Roman with its
    /// terminator when it fits and has a Mac Roman form; answers the buffer.
    char* getCString(char* buffer, int index, std::size_t size) const;
    /// The texts themselves.
    const std::vector<std::string>& stringList() const { return m_pArray; }
    /// True when some text equals the text ignoring case.
    bool isDuplicate(const std::string& text) const;
    /// True when some text equals the Mac Roman text's text ignoring case.
    bool isDuplicateCString(const platform::MacRomanText& macRoman) const;
    /// First index of a text equal to the text ignoring case; -1 when none.
    int indexOfEqualString(const std::string& text) const;

    // The case rules every list of names shares. Case is folded for the ASCII letters and
    // for the accented Latin letters that Mac Roman holds (À-Þ, Œ, Ÿ); other characters
    // compare by their UTF-8 bytes, so accented names sort after "z".

    /// True when the texts are equal ignoring case.
    static bool equalIgnoringCase(std::string_view a, std::string_view b);
    /// Ascending order ignoring case; texts equal ignoring case are ordered by their exact
    /// bytes, so the order is total.
    static bool lessIgnoringCase(std::string_view a, std::string_view b);

protected:
    std::vector<std::string> m_pArray;
};
