// Loading, cleaning and counting text the way the File menu does: 5 MB of made-up prose
// step by step, and 50 MB of the documentation the system ships, read, cleaned and counted end
// to end, whole and a piece at a time.
#include "core/files/LumFile.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "reading/text/LargeTextLoad.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kTextSize = 5u << 20;

// Prose-like text: words of mixed length with punctuation, a few accented UTF-8 words,
// CR LF line ends every 60 to 80 bytes, blank lines between paragraphs, the odd tab and
// trailing blank, and now and then a long run without a blank (a link or a table rule).
const std::string& sampleText()
{
    static const std::string text = [] {
        static const char* const words[] = {
            "the",
            "reader",
            "moves",
            "along",
            "each",
            "line",
            "while",
            "eyes",
            "fixate",
            "on",
            "groups",
            "of",
            "words",
            "rather",
            "than",
            "single",
            "letters",
            "a",
            "practice",
            "session",
            "lasts",
            "about",
            "twenty",
            "minutes",
            "and",
            "speed",
            "improves",
            "steadily",
            "comprehension",
            "matters",
            "as",
            "much",
            "I",
            "caf\xC3\xA9",
            "na\xC3\xAFve",
            "r\xC3\xA9sum\xC3\xA9",
            "1984",
            "3.5",
            "well-known",
            "it's",
        };
        static const char* const marks[] = {"", "", "", "", "", ",", ".", ";", ":", "!", "?", ")"};
        std::mt19937 rng(20240611);
        std::string s;
        s.reserve(kTextSize + 1024);
        std::size_t lineStart = 0;
        std::size_t lineLength = 70;
        while (s.size() < kTextSize) {
            const unsigned r = rng();
            if (r % 2000 == 0) {
                s += "https://example.org/";
                s.append(300 + r % 200, 'q');
            } else {
                s += words[r % std::size(words)];
                s += marks[(r >> 8) % std::size(marks)];
            }
            if (s.size() - lineStart >= lineLength) {
                if ((r >> 16) % 10 == 0)
                    s += ' ';
                s += "\r\n";
                if ((r >> 20) % 8 == 0)
                    s += "\r\n\t";
                lineStart = s.size();
                lineLength = 60 + (r >> 24) % 21;
            } else {
                s += ' ';
            }
        }
        return s;
    }();
    return text;
}

void BM_ReadBufferFromFileCF(benchmark::State& state)
{
    const std::string path
        = (std::filesystem::temp_directory_path() / ("LumFileBench." + std::to_string(::getpid()) + ".txt")).string();
    if (platform::fs::writeFileAtomically(path, sampleText()) != 0) {
        state.SkipWithError("cannot write the temporary file");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = LumFile::readBufferFromFileCF(path, false);
        if (!text) {
            state.SkipWithError("cannot read the temporary file");
            break;
        }
        bytes += text->size();
        benchmark::DoNotOptimize(text->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    platform::fs::removeFile(path);
}
BENCHMARK(BM_ReadBufferFromFileCF)->Unit(benchmark::kMillisecond);

void BM_CleanData(benchmark::State& state)
{
    const std::string& source = sampleText();
    std::string text;
    for (auto _ : state) {
        state.PauseTiming();
        text = source;
        state.ResumeTiming();
        benchmark::DoNotOptimize(LumFile::cleanData(text, true));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}
BENCHMARK(BM_CleanData)->Unit(benchmark::kMillisecond);

void BM_GetWordCount(benchmark::State& state)
{
    std::string text = sampleText();
    LumFile::cleanData(text, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(LumFile::getWordCount(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GetWordCount)->Unit(benchmark::kMillisecond);

constexpr std::size_t kDocsSize = 50u << 20;

// 50 MB of real text: the uncompressed documentation files under /usr/share/doc and the licence
// texts, in name order, each taken whole when it holds no NUL byte; the set is gone through
// again while it is short of the size. Empty when the system ships too little of it.
const std::string& documentationText()
{
    static const std::string text = [] {
        std::vector<std::string> paths;
        std::error_code ec;
        for (const char* root : {"/usr/share/doc", "/usr/share/common-licenses"}) {
            std::filesystem::recursive_directory_iterator it(root, ec), end;
            for (; !ec && it != end; it.increment(ec)) {
                const std::filesystem::path& path = it->path();
                const std::string extension = path.extension().string();
                if (it->is_regular_file(ec) && !it->is_symlink(ec) && extension != ".gz" && extension != ".html"
                    && extension != ".pdf" && extension != ".png")
                    paths.push_back(path.string());
            }
            ec.clear();
        }
        std::sort(paths.begin(), paths.end());
        std::string all;
        for (const std::string& path : paths)
            if (auto bytes = platform::fs::readFile(path); bytes && bytes->find('\0') == std::string::npos)
                all += *bytes;
        if (all.size() < (1u << 20))
            return std::string();
        std::string s;
        s.reserve(kDocsSize);
        while (s.size() < kDocsSize)
            s.append(all, 0, std::min(all.size(), kDocsSize - s.size()));
        return s;
    }();
    return text;
}

// The documentation written to a temporary file of its own for a run to open, or nothing (the
// run is skipped, and told why) when the system has too little of it or the file cannot be made.
std::optional<std::string> documentationFile(benchmark::State& state, const std::string& tag)
{
    if (documentationText().empty()) {
        state.SkipWithError("too little documentation on this system");
        return std::nullopt;
    }
    const std::string path
        = (std::filesystem::temp_directory_path() / ("LumFileBench." + tag + "." + std::to_string(::getpid()) + ".txt"))
              .string();
    if (platform::fs::writeFileAtomically(path, documentationText()) != 0) {
        state.SkipWithError("cannot write the temporary file");
        return std::nullopt;
    }
    return path;
}

// What File > Open does with a text file, from the file on disk to the word count.
void BM_OpenDocumentationEndToEnd(benchmark::State& state)
{
    const std::optional<std::string> file = documentationFile(state, "docs");
    if (!file)
        return;
    const std::string& path = *file;
    std::int64_t words = 0;
    for (auto _ : state) {
        TextEncoding encoding = TextEncoding::MacRoman;
        auto text = LumFile::readBufferFromFileCF(path, false, &encoding);
        if (!text) {
            state.SkipWithError("cannot read the temporary file");
            break;
        }
        LumFile::cleanData(*text, true);
        words = LumFile::getWordCount(*text);
        benchmark::DoNotOptimize(words);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * documentationText().size()));
    state.counters["words"] = static_cast<double>(words);
    platform::fs::removeFile(path);
}
BENCHMARK(BM_OpenDocumentationEndToEnd)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What File > Open does with a text too large to read at once: the same file read, cleaned
// and counted a piece at a time.
void BM_OpenDocumentationByPieces(benchmark::State& state)
{
    const std::optional<std::string> file = documentationFile(state, "pieces");
    if (!file)
        return;
    const std::string& path = *file;
    std::int64_t words = 0;
    for (auto _ : state) {
        LargeTextLoad load;
        LargeTextLoad::Step step
            = load.open(path) == platform::kNoErr ? LargeTextLoad::Step::Going : LargeTextLoad::Step::Failed;
        while (step == LargeTextLoad::Step::Going)
            step = load.step();
        if (step != LargeTextLoad::Step::Done) {
            state.SkipWithError("cannot read the temporary file");
            break;
        }
        words = load.wordCount();
        benchmark::DoNotOptimize(load.takeText());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * documentationText().size()));
    state.counters["words"] = static_cast<double>(words);
    platform::fs::removeFile(path);
}
BENCHMARK(BM_OpenDocumentationByPieces)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The steps of the end-to-end run alone, on the same text held in memory.
void BM_DocumentationStep(benchmark::State& state)
{
    const std::string& source = documentationText();
    if (source.empty()) {
        state.SkipWithError("too little documentation on this system");
        return;
    }
    std::string text = source;
    LumFile::cleanData(text, true);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            benchmark::DoNotOptimize(platform::isValidUtf8(source));
            break;
        case 1: {
            state.PauseTiming();
            std::string copy = source;
            state.ResumeTiming();
            benchmark::DoNotOptimize(LumFile::cleanData(copy, true));
            break;
        }
        default:
            benchmark::DoNotOptimize(LumFile::getWordCount(text));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
    state.SetLabel(state.range(0) == 0 ? "utf8-check" : state.range(0) == 1 ? "clean" : "count");
}
BENCHMARK(BM_DocumentationStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
