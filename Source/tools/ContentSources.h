#pragma once

#include "core/packages/PackageWriter.h"

#include <cstdint>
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
///
/// A game text folder ("games/Game<n>") holds "<name>.txt" texts (UTF-8, LF line ends) whose
/// names begin with "#". Each becomes the text "<name>" as the game text editor saves it:
/// Mac Roman, no blanks at line ends, CR LF after every line; it must pass the game's check.
struct ContentSources {
    std::vector<PackageEntry> entries; // sorted by name
    std::vector<std::string> problems; // empty when every source is usable
};

/// Longest story name: story names are logged with every score, whose fields hold 80 bytes.
inline constexpr std::size_t kMaxStoryNameBytes = 80;

/// The visible entries of a source folder, sorted: its folders, or its files. An entry of the
/// other kind is a problem "<folder>/<name>: <otherKind>"; a folder that cannot be read too.
std::vector<std::string> visibleSourceEntries(
    const std::string& folder, bool folders, const std::string& otherKind, std::vector<std::string>& problems);

ContentSources loadTestSetSources(const std::string& folder);
ContentSources loadEBookSources(const std::string& folder);
ContentSources loadGameTextSources(const std::string& folder, std::int32_t game);

/// The stored bytes of a game text source, or a problem: not UTF-8, a character that Mac Roman
/// lacks, a fault of the game's line-format check, or a line longer than the games read.
std::string storedGameText(const std::string& utf8Source, std::int32_t game, std::string* problem);
/// The stored text of a story or quiz source (without marker and scrambling).
std::string storedTestText(const std::string& utf8Source, std::string* problem);

/// One catalogue line: title and topic, trimmed; false for a line without "|".
bool parseCatalogueLine(const std::string& line, std::string& title, std::string& topic);

/// A drill text set folder holds "<text>.txt" sources (UTF-8, LF line ends). Each becomes
/// "<text>.txt" (the entry keeps the UTF-8 file name, as data folder paths are UTF-8), its text
/// in Mac Roman with CR line ends; "@" is refused, since the readers of drill
/// texts take it for a mark and drop it. A source whose second line holds the image-list marker
/// is an image list: it keeps its LF line ends (the list is read line by line up to each LF),
/// must be printable ASCII in lines of at most 300 bytes, and every line must be one the list's
/// format allows, with one picture at least.
ContentSources loadDrillTextSetSources(const std::string& folder);

/// Longest drill text name: sessions keep it in 81 bytes.
inline constexpr std::size_t kMaxDrillTextNameBytes = 80;
