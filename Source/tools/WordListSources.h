#pragma once

#include <string>
#include <vector>

/// The readable source of one familiar-word list: one word a line (LF or CR LF line ends),
/// letters, apostrophes and hyphens only, at most 20 characters, each word once whatever its
/// letter case. Blank lines are skipped.
struct WordListSource {
    std::vector<std::string> words; // in the order of the source
    std::vector<std::string> problems; // "line N: ..." for each line that cannot be a word
};

WordListSource parseWordListSource(const std::string& text);
