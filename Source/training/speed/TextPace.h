#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The words and letters of a text as the paced runner counts them: its words as the display
/// engine reads them (runs of bytes between blanks, TABs and CRs), their letters as the engine
/// counts the characters a chunk is timed by (bytes other than punctuation and sentence
/// marks). A run in characters per minute over that text measures speed × words / letters
/// words per minute, so that is what a speed in characters converts to, and a speed in words
/// becomes characters by letters / words. With no text known the conversion falls back on five
/// letters a word, and the texts say so.
class TextPace final {
public:
    /// No text known.
    TextPace() = default;
    /// The counts of a text's bytes.
    static TextPace of(std::string_view text);

    std::int64_t words() const { return mWords; }
    std::int64_t letters() const { return mLetters; }
    /// True when a speed in characters converts over the text's own letters per word.
    bool known() const { return mWords > 0 && mLetters > 0; }

    /// A speed in the unit (0 WPM, 1 CPS, 2 CPM; anything else counts as WPM) in words per
    /// minute: over the text's letters per word, rounded to the nearest, or at five letters a
    /// word when no text is known.
    std::int64_t wordsPerMinute(std::int64_t speed, std::int32_t unit) const;
    /// A speed in words per minute in the characters per minute that pace a run over the text
    /// at that many of its words (rounded to the nearest), or five a word when no text is known.
    std::int64_t charactersPerMinute(std::int64_t wordsPerMinute) const;
    /// What a converted figure rests on, to follow it: nothing for a known text, else
    /// " if words average 5 letters".
    std::string assumption() const;

private:
    std::int64_t mWords = 0;
    std::int64_t mLetters = 0;
};
