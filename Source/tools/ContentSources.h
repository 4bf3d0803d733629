#pragma once

#include "core/packages/PackageWriter.h"

#include <string>
#include <vector>

/// The readable sources of the built-in content, turned into package entries.
///
/// A test set folder holds "<story>.story.txt" and "<story>.quiz.txt" pairs (UTF-8, LF line
/// ends). Each becomes "<story>.sty" and "<story>.tst" in their stored form: Mac Roman, CR
/// line ends, one line end at the end, the marker and the scrambled bytes.
///
/// The e-book folder holds "<title>.txt" books and the catalogue "ebooks.txt" of
/// "<title>|<topic>" lines; they are packaged as they are.
struct ContentSources {
    std::vector<PackageEntry> entries; // sorted by name
    std::vector<std::string> problems; // empty when every source is usable
};

/// Longest story name: story names are logged with every score, whose fields hold 80 bytes.
inline constexpr std::size_t kMaxStoryNameBytes = 80;

ContentSources loadTestSetSources(const std::string& folder);
ContentSources loadEBookSources(const std::string& folder);

/// The stored text of a story or quiz source (without marker and scrambling).
std::string storedTestText(const std::string& utf8Source, std::string* problem);

/// One catalogue line: title and topic, trimmed; false for a line without "|".
bool parseCatalogueLine(const std::string& line, std::string& title, std::string& topic);

/// A drill text set folder holds "<text>.txt" sources (UTF-8, LF line ends). Each becomes
/// "<text>.txt" (the entry keeps the UTF-8 file name, as data folder paths are UTF-8), its text
/// in Mac Roman with CR line ends; "@" is refused, since the readers of drill
/// texts take it for a mark and drop it.
ContentSources loadDrillTextSetSources(const std::string& folder);

/// Longest drill text name: sessions keep it in 81 bytes.
inline constexpr std::size_t kMaxDrillTextNameBytes = 80;
