/*
 * Turns folders of source files into package entries, with one loader for each of four kinds: test
 * sets, e-books, game texts and drill texts. A loader lists the folder in sorted order, checks
 * names, converts the content where its kind needs it and appends name and bytes to the entries. A
 * bad file adds a line to the problems and the loop goes on, so one run can report many faults.
 * The entries may thus be incomplete, and callers have to look at the problems before using them.
 */
#include "tools/ContentSources.h"

#include "core/files/ObjUtils.h"
#include "core/files/StoryScramble.h"
#include "core/lists/ListSupport.h"
#include "core/packages/PackageUnpacker.h"
#include "core/users/NameCheck.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/GameTextForm.h"
#include "games/texts/GameTextValidator.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/images/ImageListFile.h"

#include <algorithm>
#include <map>
#include <set>

using listsupport::endsWith;

namespace {

constexpr char kStorySuffix[] = ".story.txt";
constexpr char kQuizSuffix[] = ".quiz.txt";
constexpr char kCatalogue[] = "ebooks.txt";

// Inner blanks stay: " a b \r\n" becomes "a b", and a string of blanks becomes empty. Counting the
// carriage return as a blank lets catalogue lines end in CR LF.
std::string trim(const std::string& s)
{
    const char* blanks = " \t\r\n";
    auto first = s.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// Lists plain files and passes over folders and dot files without a word. An unreadable folder
// gives an empty list and one problem, so the callers' loops need no check of their own.
std::vector<std::string> fileNames(const std::string& folder, std::vector<std::string>& problems)
{
    std::vector<std::string> names;
    auto entries = platform::fs::list(folder);
    if (!entries) {
        problems.push_back(folder + ": cannot be read");
        return names;
    }
    for (const auto& e : *entries)
        if (!e.isDirectory && e.name.front() != '.')
            names.push_back(e.name);
    // Directory order differs between systems; sorting gives the same package order for the same
    // files.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Lists the folders or the files of a folder, as the flag asks. Unlike fileNames it reports an
// entry of the other kind, with otherKind as the reason.
std::vector<std::string> visibleSourceEntries(
    const std::string& folder, bool folders, const std::string& otherKind, std::vector<std::string>& problems)
{
    std::vector<std::string> names;
    const auto entries = platform::fs::list(folder);
    if (!entries) {
        problems.push_back(folder + ": cannot be read");
        return names;
    }
    for (const auto& e : *entries) {
        // Comes before the kind test, so hidden entries are not reported either.
        if (e.name.front() == '.')
            continue;
        if (e.isDirectory == folders)
            names.push_back(e.name);
        else
            problems.push_back(folder + "/" + e.name + ": " + otherKind);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Converts to Mac Roman with a carriage return after each line and exactly one at the end:
// "a\r\nb\n\n" becomes "a\rb\r". On failure it returns an empty string and writes the reason; on
// success the reason is left untouched, so callers pass in an empty string and test that.
std::string storedTestText(const std::string& utf8Source, std::string* problem)
{
    if (!platform::isValidUtf8(utf8Source)) {
        *problem = "not valid UTF-8";
        return {};
    }
    auto macRoman = platform::utf8ToMacRoman(utf8Source);
    if (!macRoman) {
        *problem = "holds a character that Mac Roman lacks";
        return {};
    }
    std::string text;
    text.reserve(macRoman->size() + 1);
    for (std::size_t i = 0; i < macRoman->size(); ++i) {
        char c = macRoman->bytes()[i];
        // A CR followed by LF is one line break, so the LF is skipped. A lone CR or a lone LF also
        // gives one carriage return.
        if (c == '\r') {
            text.push_back('\r');
            if (i + 1 < macRoman->size() && macRoman->bytes()[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            text.push_back('\r');
        } else {
            text.push_back(c);
        }
    }
    // Strips spaces and line breaks at the end in one pass, so a text made of nothing else becomes
    // empty and is reported below.
    while (!text.empty() && (text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    if (text.empty()) {
        *problem = "is empty";
        return {};
    }
    text.push_back('\r');
    return text;
}

// Works in two passes: the first pairs the files by name, the second converts the names that have
// both a story and a quiz. A name with just one of them is reported and left out.
ContentSources loadTestSetSources(const std::string& folder)
{
    ContentSources out;
    std::map<std::string, std::pair<bool, bool>> tests; // name -> story, quiz present
    for (const auto& file : fileNames(folder, out.problems)) {
        // sizeof counts the closing zero of the suffix, hence the minus one: "Tom.story.txt" has
        // 13 bytes, the suffix 10, and "Tom" remains.
        if (endsWith(file, kStorySuffix))
            tests[file.substr(0, file.size() - (sizeof kStorySuffix - 1))].first = true;
        else if (endsWith(file, kQuizSuffix))
            tests[file.substr(0, file.size() - (sizeof kQuizSuffix - 1))].second = true;
        else
            out.problems.push_back(file + ": neither a story nor a quiz source");
    }
    for (const auto& [name, present] : tests) {
        if (!present.first || !present.second) {
            out.problems.push_back(name + ": " + (present.first ? "has no quiz" : "has no story"));
            continue;
        }
        if (!isValidPathName(name, kMaxStoryNameBytes)) {
            out.problems.push_back(name + ": the name cannot be a story name");
            continue;
        }
        const platform::MacRomanText macName = *platform::utf8ToMacRoman(name);
        // Gives two entries per name, the story as .sty and then the quiz as .tst.
        for (const auto& [suffix, stored] : {std::pair {kStorySuffix, ".sty"}, std::pair {kQuizSuffix, ".tst"}}) {
            auto source = platform::fs::readFile(folder + "/" + name + suffix);
            std::string problem;
            std::string text = source ? storedTestText(*source, &problem) : std::string();
            if (!source)
                problem = "cannot be read";
            if (!problem.empty()) {
                out.problems.push_back(name + suffix + ": " + problem);
                // Goes on to the other file of the pair, so a bad quiz does not hold back its
                // story's entry.
                continue;
            }
            // Both kinds are scrambled, after the line ends have been settled.
            out.entries.push_back({macName + platform::MacRomanText(stored), scrambleStory(text)});
        }
    }
    return out;
}

// Title and topic are the first two fields between bars, and what follows a second bar is ignored:
// "Emma | Novel | x" gives "Emma" and "Novel". Without a bar it returns false and leaves both
// outputs as they were. Empty fields still return true, so the caller tests for them.
bool parseCatalogueLine(const std::string& line, std::string& title, std::string& topic)
{
    auto bar = line.find('|');
    if (bar == std::string::npos)
        return false;
    auto second = line.find('|', bar + 1);
    title = trim(line.substr(0, bar));
    // For "A|B|C" the bars are at 1 and 3, so the topic starts at 2 and is 3 - 1 - 1 = 1 byte
    // long.
    topic = trim(line.substr(bar + 1, second == std::string::npos ? std::string::npos : second - bar - 1));
    return true;
}

// Stores the files' bytes as read, then compares catalogue and folder both ways: a listed title
// needs a book file, and a book file needs a listing. Mismatches add problems but take no entry
// out.
ContentSources loadEBookSources(const std::string& folder)
{
    ContentSources out;
    // Problems are told as "<catalogue>: <what>", built from a named string: a temporary one
    // moved through + draws a false array-bounds warning from GCC 12.
    const std::string catalogueName = kCatalogue;
    std::set<std::string> books;
    for (const auto& file : fileNames(folder, out.problems)) {
        if (!endsWith(file, ".txt")) {
            out.problems.push_back(file + ": not a .txt file");
            continue;
        }
        auto bytes = platform::fs::readFile(folder + "/" + file);
        if (!bytes) {
            out.problems.push_back(file + ": cannot be read");
            continue;
        }
        auto macName = platform::utf8ToMacRoman(file);
        if (!macName || !isValidPathName(file, 99)) {
            out.problems.push_back(file + ": the name cannot be a book name");
            continue;
        }
        // The catalogue is packed like the books but is not one of them, so it must not be looked
        // for among the titles.
        if (file != kCatalogue)
            books.insert(file.substr(0, file.size() - 4));
        out.entries.push_back({*macName, std::move(*bytes)});
    }

    // Searched among the entries, so a catalogue that exists but could not be read is reported as
    // missing too.
    auto catalogue = std::find_if(out.entries.begin(), out.entries.end(),
        [](const PackageEntry& e) { return e.name == platform::MacRomanText(kCatalogue); });
    if (catalogue == out.entries.end()) {
        out.problems.push_back(catalogueName + ": missing");
        return out;
    }
    std::set<std::string> listed;
    std::size_t at = 0;
    // A reference into the entries, which holds because the loop below adds to the problems and
    // not to the entries.
    const std::string& text = catalogue->content;
    while (at < text.size()) {
        std::size_t lf = text.find('\n', at);
        std::string line = text.substr(at, lf == std::string::npos ? std::string::npos : lf - at);
        // A last line without a line feed moves the position to the end of the text, which ends
        // the loop.
        at = lf == std::string::npos ? text.size() : lf + 1;
        if (trim(line).empty())
            continue;
        std::string title, topic;
        if (!parseCatalogueLine(line, title, topic) || title.empty() || topic.empty()) {
            out.problems.push_back(catalogueName + ": malformed line \"" + line + "\"");
            continue;
        }
        if (!listed.insert(title).second)
            out.problems.push_back(catalogueName + ": \"" + title + "\" is listed twice");
        // Title and file name must match byte for byte, upper and lower case included: "Emma"
        // needs "Emma.txt".
        if (!books.count(title))
            out.problems.push_back(catalogueName + ": \"" + title + "\" has no book file");
    }
    for (const auto& book : books)
        if (!listed.count(book))
            out.problems.push_back(book + ".txt: not in the catalogue");
    return out;
}

// Checks what will be stored rather than what was typed: the text is converted, cleaned, validated
// in its cleaned form and measured line by line before fileBytes makes the result. The first fault
// ends the run with an empty string and its reason.
std::string storedGameText(const std::string& utf8Source, std::int32_t game, std::string* problem)
{
    if (!platform::isValidUtf8(utf8Source)) {
        *problem = "not valid UTF-8";
        return {};
    }
    std::string unconvertible;
    auto macRoman = GameTextForm::toMacRoman(utf8Source, &unconvertible);
    if (!macRoman) {
        *problem = "holds \"" + unconvertible + "\", which Mac Roman lacks";
        return {};
    }
    // What the editor would save for this text after opening it: the cleaned form.
    const CleanedGameText cleaned = GameTextForm::clean(*macRoman);
    if (auto fault = GameTextValidator::validateCleaned(game, cleaned.text)) {
        *problem = fault->message;
        return {};
    }
    // The loaders of the line games take at most 255 bytes a line.
    if (game != kLastGameNumber) {
        const std::string& bytes = cleaned.text.bytes();
        std::size_t at = 0;
        // Without a further line feed the text's size stands in for one, and the position then
        // passes the size and ends the loop. For "abc" that is lf = 3 and at = 4.
        while (at <= bytes.size()) {
            std::size_t lf = bytes.find('\n', at);
            if (lf == std::string::npos)
                lf = bytes.size();
            // The line feed is not counted, so 255 bytes pass and 256 fail. The message quotes the
            // line's first 40 bytes, turned back into UTF-8 for display.
            if (lf - at > 255) {
                *problem = "a line is longer than 255 bytes: "
                    + platform::macRomanToUtf8(platform::MacRomanText(bytes.substr(at, 40)));
                return {};
            }
            at = lf + 1;
        }
    }
    return GameTextForm::fileBytes(cleaned.text);
}

// The game number is checked before the folder is read, as the validation below depends on it.
ContentSources loadGameTextSources(const std::string& folder, std::int32_t game)
{
    ContentSources out;
    if (!GameTextFileUtils::isGameNumber(game)) {
        out.problems.push_back("no game " + std::to_string(game));
        return out;
    }
    for (const auto& file : fileNames(folder, out.problems)) {
        if (!endsWith(file, ".txt")) {
            out.problems.push_back(file + ": not a .txt file");
            continue;
        }
        const std::string name = file.substr(0, file.size() - 4);
        // The empty test has to come before front(), which is undefined on an empty string. A file
        // "#Tom.txt" gives the name "#Tom".
        if (name.empty() || name.front() != '#' || !isValidPathName(name, kSizedEntryNameField - 1)) {
            out.problems.push_back(file + ": the name cannot be a built-in game text");
            continue;
        }
        auto source = platform::fs::readFile(folder + "/" + file);
        std::string problem;
        std::string text = source ? storedGameText(*source, game, &problem) : std::string();
        if (!source)
            problem = "cannot be read";
        if (!problem.empty()) {
            out.problems.push_back(file + ": " + problem);
            continue;
        }
        // The entry name drops the .txt ending, unlike the entries of the e-book and drill text
        // loaders.
        out.entries.push_back({*platform::utf8ToMacRoman(name), std::move(text)});
    }
    return out;
}

namespace {

// The second line holds the marker: the rule ObjUtils::isGraphicsFileFromSet reads files by.
bool isImageListSource(const std::string& source)
{
    // A source without a line feed has no second line and counts as plain text.
    const auto first = source.find('\n');
    if (first == std::string::npos)
        return false;
    const auto second = source.find('\n', first + 1);
    // The piece runs up to and including the second line feed, which makes no difference to a
    // search for the marker within it.
    const auto line = source.substr(first + 1, second == std::string::npos ? std::string::npos : second - first);
    return line.find(ObjUtils::kImageListMarker) != std::string::npos;
}

// Keeps line feeds as line ends and drops carriage returns, whereas storedTestText writes carriage
// returns. The caller must pass an empty reason, because the last line uses it to decide whether
// the text is returned.
std::string storedImageList(const std::string& source, std::string* problem)
{
    std::string text;
    for (unsigned char c : source) {
        // Reading the bytes as unsigned makes the test for 0x80 and above work where char is
        // signed. A tab is refused like the other control bytes.
        if (c >= 0x80 || (c < 0x20 && c != '\n' && c != '\r')) {
            *problem = "an image list holds a byte other than printable ASCII";
            return {};
        }
        if (c != '\r')
            text.push_back(static_cast<char>(c));
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        // The length includes the line feed where there is one: "ab\ncd" gives 3 and then 2.
        // Adding it to the start leads to the next line or to the end.
        const std::size_t length = (end == std::string::npos ? text.size() : end + 1) - start;
        if (length > ImageListFile::kMaxLineBytes) {
            *problem = "an image list line is longer than " + std::to_string(ImageListFile::kMaxLineBytes) + " bytes";
            return {};
        }
        start += length;
    }
    const ImageListFile list = ImageListFile::parse(text);
    if (list.badLines > 0)
        *problem = "an image list with " + std::to_string(list.badLines) + " line(s) it cannot read";
    else if (list.pictures.empty())
        *problem = "an image list without pictures";
    return problem->empty() ? text : std::string();
}

} // namespace

// Handles two kinds of file in one folder, told apart by content and not by name: image lists keep
// line feeds, while plain texts go through storedTestText.
ContentSources loadDrillTextSetSources(const std::string& folder)
{
    ContentSources out;
    for (const auto& file : fileNames(folder, out.problems)) {
        if (!endsWith(file, ".txt")) {
            out.problems.push_back(file + ": not a .txt file");
            continue;
        }
        const std::string name = file.substr(0, file.size() - 4);
        if (!isValidPathName(name, kMaxDrillTextNameBytes)) {
            out.problems.push_back(file + ": the name cannot be a drill text name");
            continue;
        }
        auto source = platform::fs::readFile(folder + "/" + file);
        std::string problem;
        // Tests for a successful read first, since an unread file has no content to look into.
        const bool imageList = source && isImageListSource(*source);
        std::string text = !source ? std::string()
            : imageList            ? storedImageList(*source, &problem)
                                   : storedTestText(*source, &problem);
        // Reports one reason per file, with a failed read first. The "@" test is for plain texts
        // that converted without a fault, so it does not replace an earlier reason and image lists
        // may hold the character.
        if (!source)
            problem = "cannot be read";
        else if (!imageList && problem.empty() && text.find('@') != std::string::npos)
            problem = "holds \"@\", which the drill text readers drop";
        if (!problem.empty()) {
            out.problems.push_back(file + ": " + problem);
            continue;
        }
        // The entry keeps the full file name with its .txt ending, although the length check above
        // was made on the name without it.
        out.entries.push_back({*platform::utf8ToMacRoman(file), std::move(text)});
    }
    return out;
}
