#pragma once

#include "core/records/MacRomanField.h"
#include "platform/text/MacRomanText.h"

#include <cstddef>
#include <cstdint>

/// One item of a game text: the words or text sets of one line (games 1 to 4), or one token
/// of the page of Search/Scan with its place on the page. Every text is Mac Roman, kept in
/// fields that answer it only as such.
struct GameWordRec {
    static constexpr int kTextFieldCount = 6;
    static constexpr std::size_t kTextFieldSize = 64;
    static constexpr std::size_t kWordSize = 41;

    float wordRect[4] = {}; // Search/Scan: left x, bottom y, right x, top y
    std::int16_t page = 0; // Search/Scan: the token's page, from 1

    /// Text field 1 to 6; an empty text for any other index.
    platform::MacRomanText textField(int index) const;
    /// Puts text into text field 1 to 6, cut at 63 bytes so that the field stays terminated;
    /// any other index is ignored.
    void setTextField(int index, const platform::MacRomanText& text);
    /// Search/Scan: the token.
    platform::MacRomanText wordText() const { return mWord.text(); }
    /// Puts a token into the word field, cut at 40 bytes.
    void setWord(const platform::MacRomanText& word) { mWord.setText(word); }

private:
    MacRomanField<kTextFieldSize> mText[kTextFieldCount]; // text fields 1 to 6
    MacRomanField<kWordSize> mWord;
};
