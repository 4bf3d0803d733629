#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the readability statistics split a Mac Roman text into words and sentence ends.
// Positions are byte offsets; bytes are compared unsigned.

/// A byte from "0" to "9".
[[nodiscard]] bool isDigitChar(unsigned char c);
/// A E I O U Y in either case.
[[nodiscard]] bool isVowelChar(unsigned char c);
/// The letters a to z become A to Z; other bytes stay.
void upperCaseInPlace(std::string& word);

/// True when the byte at i separates words. "," "." and ":" between two digits and an
/// apostrophe after a letter belong to the word; tabs, hyphens, "@", digits and bytes from 128
/// up always do.
[[nodiscard]] bool isWordBreak(std::string_view text, std::size_t i);
/// True when a word begins at i: no break there, and a break (or the start) before it.
[[nodiscard]] bool wordStartsAt(std::string_view text, std::size_t i);
/// The word that begins at i, up to the next break.
[[nodiscard]] std::string_view wordAt(std::string_view text, std::size_t i);

/// How many sentence ends the period at i takes back: decimal points, runs of periods and the
/// abbreviations this program knows (Dr. Mr. a.m. U.S.A. ...); 0 for any other byte. Letter
/// case counts as written.
[[nodiscard]] int abbreviationPeriods(std::string_view text, std::size_t i);
