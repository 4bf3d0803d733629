// Loading, cleaning and counting 5 MB of text the way the File menu does.
#include "core/files/LumFile.h"
#include "platform/files/FileSystem.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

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

} // namespace
