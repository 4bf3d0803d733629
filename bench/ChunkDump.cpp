// Cuts one text into chunks as the reading window does and prints each chunk as one JSON
// object a line, then how the cutting ended: the way to check a chunking report by hand.
//
// ChunkDump --text FILE [--raw] --bounds W,H,MARGIN --fixed CHAR_W,LINE_H [--options FILE]
//           --mode M --option O --count N [--remainder]
#include "BenchMeasurer.h"

#include "core/files/LumFile.h"
#include "core/records/OptRec.h"
#include "core/settings/StandardOptions.h"
#include "platform/text/MacRoman.h"
#include "reading/engine/MainViewModel.h"
#include "reading/settings/OptionsSource.h"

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

struct Arguments {
    std::string text;
    bool raw = false;
    std::vector<float> bounds;
    std::vector<float> fixed;
    std::string options;
    std::optional<std::int32_t> mode;
    std::optional<std::int32_t> option;
    std::optional<std::int32_t> count;
    bool remainder = false;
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
        "usage: ChunkDump --text FILE [--raw] --bounds W,H,MARGIN --fixed CHAR_W,LINE_H [--options FILE]\n"
        "                 --mode M --option O --count N [--remainder]\n");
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

    std::optional<std::string> text = LumFile::readBufferFromFile(args->text);
    if (!text) {
        std::fprintf(stderr, "ChunkDump: cannot read %s\n", args->text.c_str());
        return 1;
    }
    if (!args->raw)
        LumFile::cleanData(*text, true);
    const TextEncoding encoding = platform::isValidUtf8(*text) ? TextEncoding::Utf8 : TextEncoding::MacRoman;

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
    MainViewModel view(measurer, &source);
    view.initData(*text, encoding);
    view.resetToTopOfPage();

    bool resetLine = true;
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
            lines
                += (i ? "," : "") + jsonString(encoding == TextEncoding::Utf8 ? line : platform::macRomanToUtf8(line));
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
