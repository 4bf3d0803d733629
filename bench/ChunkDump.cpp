// Cuts one text into chunks as the reading window does and prints each chunk as one JSON
// object a line, then how the cutting ended: the way to check a chunking report by hand.
// With --test-view it cuts the text as the paced test screen's view does instead: the view
// keeps the record it was handed, a Formatted Page takes the column its text needs within the
// view (the margin taken is told on the error stream), and the first chunk is asked for as
// the paced runner asks for it.
//
// ChunkDump --text FILE [--raw] --bounds W,H,MARGIN --fixed CHAR_W,LINE_H
//           [--options FILE | --option-set FOLDER --set NAME --option-name NAME]
//           --mode M --option O --count N [--remainder] [--test-view]
//
// The text is read by the program's own readers, so that its bytes and their encoding are the
// ones the screen is handed: for the reading window as the File menu opens FILE (a story, a
// PDF, a drill text or any other document); for the paced screen as the forced-speed test
// reads a story (".sty") or as a drill reads its drill text, which FILE must then be: a ".txt"
// in a set folder of a data folder's "DrillText" folder. A file that lies there makes the tool
// work in that data folder, as the program would. --raw keeps the encoding so found but takes
// the file's bytes uncleaned (not for a story, whose file is scrambled). Whatever the readers
// would tell the user goes to the error stream.
//
// --options reads one options record as the user's "options" file keeps it; --option-set
// reads one option of a custom option set kept in FOLDER (a "CustomOptions3" folder).
#include "BenchMeasurer.h"

#include "core/files/LumFile.h"
#include "core/files/TextFileKind.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/records/OptRec.h"
#include "core/records/OptionFileRec.h"
#include "core/settings/StandardOptions.h"
#include "platform/events/AlertPresenter.h"
#include "platform/files/BundleLocation.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/engine/MainViewModel.h"
#include "reading/settings/OptionsSource.h"
#include "reading/stores/RecentDocuments.h"
#include "reading/text/FileMenuPresenter.h"
#include "reading/text/ReadingWindowText.h"
#include "training/comptests/TestFiles.h"
#include "training/drilltexts/DrillFiles.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

class FixedOptions final : public OptionsSource {
public:
    explicit FixedOptions(const OptRec& rec)
        : mRec(rec)
    {
    }
    void getOptions(OptRec& rec) override { rec = mRec; }

private:
    OptRec mRec;
};

/// A text as a screen is handed it: its bytes and their encoding.
struct LoadedText {
    std::string bytes;
    TextEncoding encoding = TextEncoding::MacRoman;
};

LoadedText macRomanText(const platform::MacRomanText& text)
{
    return {text.bytes(), TextEncoding::MacRoman};
}

/// What the File menu hands the reading window, kept instead of shown.
class CapturedWindowText final : public ReadingWindowText {
public:
    void loadTextBuffer(std::string bytes, TextEncoding encoding, const std::string&, TextOffset) override
    {
        mText = LoadedText {std::move(bytes), encoding};
    }
    void loadTextFromClipboardBuffer(std::string bytes, TextEncoding encoding) override
    {
        mText = LoadedText {std::move(bytes), encoding};
    }
    void setFileLabel(const std::string&) override { }
    bool getClipboardStatus() override { return false; }
    void setClipboardStatus(bool) override { }
    std::string_view bufferAndSize() override { return mText ? std::string_view(mText->bytes) : std::string_view(); }
    TextEncoding textEncoding() override { return mText ? mText->encoding : TextEncoding::MacRoman; }

    const std::optional<LoadedText>& text() const { return mText; }

private:
    std::optional<LoadedText> mText;
};

/// Nobody is there to answer: what the program would tell the user goes to the error stream.
class ErrorStreamAlerts final : public platform::AlertPresenter {
public:
    int present(const platform::AlertRequest& request) override
    {
        std::fprintf(stderr, "ChunkDump: %s\n", request.text.c_str());
        return 0;
    }
};

/// The set and file name of a drill text at the path, with the program pointed at the data
/// folder the text lies in; none (and the program left where it was) for any other file.
struct DrillTextName {
    std::string setName;
    std::string fileName;
};

std::optional<DrillTextName> enterDataFolderOf(const std::string& path)
{
    namespace fs = platform::fs;
    const std::optional<std::string> file = fs::canonical(path);
    if (!file)
        return std::nullopt;
    const std::string setFolder = fs::parentPath(*file);
    // The data folder holds the drill texts' folder, which holds the set folders.
    platform::setBundlePathForTesting(fs::parentPath(fs::parentPath(setFolder)) + "/Lumivarro.app");
    if (!DrillFiles::holdsDrillText(*file)) {
        platform::setBundlePathForTesting({});
        return std::nullopt;
    }
    return DrillTextName {fs::lastComponent(setFolder), fs::lastComponent(*file)};
}

/// The text as the reading window's File menu loads the file.
std::optional<LoadedText> readingWindowText(const std::string& path)
{
    CapturedWindowText window;
    FileMenuPresenter menu(
        window, RecentDocuments::instance(),
        [](const std::string& story) { return TestFiles::getStoryFileFromURL(story, false, false); },
        &DrillFiles::holdsDrillText);
    if (!menu.loadMaterialFromFileName(
            path, 0, FileMenuPresenter::isStoryPath(path), FileMenuPresenter::isPdfPath(path)))
        return std::nullopt;
    return window.text();
}

/// The text as the paced screen is handed it: a story as the forced-speed test reads it, a
/// drill text as a drill's session reads it.
std::optional<LoadedText> pacedScreenText(const std::string& path, const std::optional<DrillTextName>& drillText)
{
    if (textFileKindOf(path) == TextFileKind::Story) {
        const std::optional<platform::MacRomanText> story = TestFiles::getStoryFileFromURL(path, false, false);
        return story ? std::optional(macRomanText(*story)) : std::nullopt;
    }
    if (!drillText) {
        std::fprintf(stderr,
            "ChunkDump: the paced screen shows stories and drill texts only, and %s is neither (a drill text "
            "lies in DrillText/SET/ of a data folder)\n",
            path.c_str());
        return std::nullopt;
    }
    const std::optional<std::string> text = DrillFiles::getDrillTextBySetName(drillText->setName, drillText->fileName);
    return text ? std::optional(macRomanText(platform::MacRomanText(*text))) : std::nullopt;
}

struct Arguments {
    std::string text;
    bool raw = false;
    std::vector<float> bounds;
    std::vector<float> fixed;
    std::string options;
    std::string optionFolder;
    std::string optionSet;
    std::string optionName;
    std::optional<std::int32_t> mode;
    std::optional<std::int32_t> option;
    std::optional<std::int32_t> count;
    bool remainder = false;
    bool testView = false;
};

std::vector<float> numbers(const std::string& list)
{
    std::vector<float> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ','))
        out.push_back(std::strtof(item.c_str(), nullptr));
    return out;
}

int usage()
{
    std::fprintf(stderr,
        "usage: ChunkDump --text FILE [--raw] --bounds W,H,MARGIN --fixed CHAR_W,LINE_H\n"
        "                 [--options FILE | --option-set FOLDER --set NAME --option-name NAME]\n"
        "                 --mode M --option O --count N [--remainder] [--test-view]\n");
    return 2;
}

std::optional<Arguments> parse(int argc, char** argv)
{
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--raw") {
            a.raw = true;
        } else if (flag == "--remainder") {
            a.remainder = true;
        } else if (flag == "--test-view") {
            a.testView = true;
        } else if (!hasValue) {
            return std::nullopt;
        } else if (flag == "--text") {
            a.text = argv[++i];
        } else if (flag == "--bounds") {
            a.bounds = numbers(argv[++i]);
        } else if (flag == "--fixed") {
            a.fixed = numbers(argv[++i]);
        } else if (flag == "--options") {
            a.options = argv[++i];
        } else if (flag == "--option-set") {
            a.optionFolder = argv[++i];
        } else if (flag == "--set") {
            a.optionSet = argv[++i];
        } else if (flag == "--option-name") {
            a.optionName = argv[++i];
        } else if (flag == "--mode") {
            a.mode = std::atoi(argv[++i]);
        } else if (flag == "--option") {
            a.option = std::atoi(argv[++i]);
        } else if (flag == "--count") {
            a.count = std::atoi(argv[++i]);
        } else {
            return std::nullopt;
        }
    }
    if (a.text.empty() || a.bounds.size() != 3 || a.fixed.size() != 2)
        return std::nullopt;
    const bool fromSet = !a.optionFolder.empty() || !a.optionSet.empty() || !a.optionName.empty();
    if (fromSet && (a.optionFolder.empty() || a.optionSet.empty() || a.optionName.empty() || !a.options.empty()))
        return std::nullopt;
    return a;
}

std::string jsonString(const std::string& utf8)
{
    std::string out = "\"";
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Arguments> args = parse(argc, argv);
    if (!args)
        return usage();

    ErrorStreamAlerts alerts;
    platform::setAlertPresenter(&alerts);
    if (args->raw && textFileKindOf(args->text) == TextFileKind::Story) {
        std::fprintf(stderr, "ChunkDump: a story's file is scrambled: --raw cannot show it\n");
        return 2;
    }
    const std::optional<DrillTextName> drillText = enterDataFolderOf(args->text);
    std::optional<LoadedText> loaded
        = args->testView ? pacedScreenText(args->text, drillText) : readingWindowText(args->text);
    std::optional<std::string> raw = args->raw ? LumFile::readBufferFromFile(args->text) : std::nullopt;
    if (!loaded || (args->raw && !raw)) {
        std::fprintf(stderr, "ChunkDump: cannot read %s\n", args->text.c_str());
        return 1;
    }
    if (raw)
        loaded->bytes = std::move(*raw);
    const std::string& text = loaded->bytes;
    const TextEncoding encoding = loaded->encoding;

    OptRec options;
    StandardOptions::defaultWindowOptions(options);
    if (!args->options.empty()) {
        const std::optional<std::string> stored = LumFile::readBufferFromFile(args->options);
        if (!stored || stored->empty() || stored->size() > kOptRecSize || !isPlausibleOptRec(*stored)) {
            std::fprintf(stderr, "ChunkDump: %s is not an options file\n", args->options.c_str());
            return 1;
        }
        options = decodeOptRec(*stored);
        clampOptRec(options);
    }
    if (!args->optionFolder.empty()) {
        std::string folder = args->optionFolder;
        if (folder.back() != '/')
            folder += '/';
        const CustomOptionsFiles sets([folder] { return folder; }, [](OptRec&) {});
        OptionFileRec option;
        if (!sets.getOptions(option, args->optionSet, args->optionName)) {
            std::fprintf(stderr, "ChunkDump: no option %s in the set %s of %s\n", args->optionName.c_str(),
                args->optionSet.c_str(), folder.c_str());
            return 1;
        }
        options = option.options;
    }
    options.font.margin = static_cast<std::int32_t>(args->bounds[2]);
    if (args->mode)
        options.displayMode.mode = *args->mode;
    if (args->option)
        options.displayMode.modeOpt = *args->option;
    if (args->count)
        options.displayMode.modeOptNum = *args->count;
    if (args->remainder)
        options.displayMode.modeOptCombineRes = 1;

    const BenchMeasurer measurer(args->fixed[0], args->fixed[1], ViewBounds {0, 0, args->bounds[0], args->bounds[1]});
    FixedOptions source(options);
    // The paced screen's view reads no options source: it keeps the record handed to it.
    MainViewModel view(measurer, args->testView ? nullptr : &source);
    view.initData(text, encoding);
    bool resetLine = true;
    if (args->testView) {
        // As the paced screen prepares a run: the text, then its options, then the reset of
        // the run's start; the runner asks for its first chunk without a reset of the line.
        std::fprintf(stderr, "margin %d\n", view.setOptions(options));
        view.reset();
        resetLine = false;
    } else {
        view.resetToTopOfPage();
    }

    for (;;) {
        BurstCounts counts;
        std::int32_t delay = 0;
        std::int32_t letters = 0;
        bool newPage = false;
        const std::int32_t words = view.displayTextBurst(counts, delay, letters, resetLine, newPage);
        resetLine = false;
        if (words == 0)
            break;
        std::string lines;
        for (std::int32_t i = 0; i < std::min(view.m_nLines, kMaxDisplayLines); ++i) {
            const std::string line = view.m_line[static_cast<std::size_t>(i)].data();
            lines += (i ? "," : "")
                + jsonString(
                    encoding == TextEncoding::Utf8 ? line : platform::macRomanToUtf8(platform::MacRomanText(line)));
        }
        std::printf("{\"words\":%d,\"lines\":[%s],\"x\":%.1f,\"y\":%.1f,\"counts\":[%d,%d,%d,%d,%d,%d],"
                    "\"delay\":%d,\"letters\":%d,\"new_page\":%s,\"position\":%lld}\n",
            words, lines.c_str(), static_cast<double>(view.m_sX), static_cast<double>(view.m_sY), counts.words,
            counts.sentences, counts.flashes, counts.punctuations, counts.newlines, counts.displayLines, delay, letters,
            newPage ? "true" : "false", static_cast<long long>(view.getStart()));
    }
    std::printf("{\"end\":\"%s\"}\n", view.endOfText() ? "end" : "false_end");
    return 0;
}
