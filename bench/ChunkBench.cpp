// Cutting a 5 MB text into chunks in every display mode and option, through the whole text,
// as the reading window does at each tick; prints "chunk mode=M option=O us_per_chunk=...
// mb_per_s=..." for each beside the benchmark table.
#include "BenchMeasurer.h"

#include "core/files/LumFile.h"
#include "core/records/OptRec.h"
#include "reading/MainViewModel.h"
#include "reading/OptionsSource.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kTextSize = 5u << 20;

// Prose as a book holds it: words of mixed length with punctuation, line ends every 50 to
// 80 bytes, empty lines between paragraphs, the odd TAB; cleaned as the loader cleans.
const std::string& sampleText()
{
    static const std::string text = [] {
        static const char* const words[] = {"the", "reader", "moves", "along", "each", "line", "while", "eyes",
            "fixate", "on", "groups", "of", "words", "rather", "than", "single", "letters", "a", "I", "comprehension",
            "improves", "with", "steady", "practice", "and", "patience"};
        std::mt19937 random(42);
        std::string t;
        t.reserve(kTextSize + 128);
        std::size_t lineStart = 0;
        while (t.size() < kTextSize) {
            t += words[random() % std::size(words)];
            const unsigned roll = random() % 30;
            if (roll == 0)
                t += '.';
            else if (roll == 1)
                t += ',';
            if (t.size() - lineStart > 50 + random() % 30) {
                t += random() % 8 == 0 ? "\r\n\r\n" : "\r\n";
                lineStart = t.size();
                if (random() % 12 == 0)
                    t += '\t';
            } else {
                t += ' ';
            }
        }
        LumFile::cleanData(t, true);
        return t;
    }();
    return text;
}

class FixedOptions final : public OptionsSource {
public:
    void getOptions(OptRec& rec) override { rec = mRec; }
    OptRec mRec {};
};

struct Figure {
    std::int32_t mode;
    std::int32_t modeOpt;
    double usPerChunk;
    double mbPerSecond;
};

std::vector<Figure>& figures()
{
    static std::vector<Figure> all;
    return all;
}

/// Cuts the whole text once; answers the chunks built.
std::int64_t cutWholeText(std::int32_t mode, std::int32_t modeOpt)
{
    std::int32_t low = 1;
    std::int32_t high = 1;
    modeOptionCountLimits(modeOpt, low, high);
    // A 1024 x 700 view, a 700-point column, 8 points a character and 18 a line.
    const BenchMeasurer measurer(8.0f, 18.0f, ViewBounds {0, 0, 1024, 700});
    FixedOptions options;
    options.mRec.font.margin = 700;
    options.mRec.displayMode = DisplayModeRec {mode, modeOpt, std::max(low, 1), 0};
    options.mRec.delay.wordLength = 8;
    options.mRec.delay.bLongWordDelay = 1;
    options.mRec.delay.bSentenceDelay = 1;
    MainViewModel view(measurer, &options);
    view.initData(sampleText(), TextEncoding::MacRoman);
    view.resetToTopOfPage();
    std::int64_t chunks = 0;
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
        ++chunks;
    }
    return chunks;
}

void chunkThroughText(benchmark::State& state)
{
    const auto mode = static_cast<std::int32_t>(state.range(0));
    const auto modeOpt = static_cast<std::int32_t>(state.range(1));
    std::int64_t chunks = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        chunks = cutWholeText(mode, modeOpt);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(chunks);
    }
    const double runs = static_cast<double>(state.iterations());
    const double perRun = seconds / runs;
    state.counters["chunks_per_s"] = static_cast<double>(chunks) / perRun;
    state.counters["MB_per_s"] = static_cast<double>(sampleText().size()) / (1024.0 * 1024.0) / perRun;
    figures().push_back({mode, modeOpt, perRun * 1e6 / static_cast<double>(std::max<std::int64_t>(chunks, 1)),
        static_cast<double>(sampleText().size()) / (1024.0 * 1024.0) / perRun});
}

void everyOfferedOption(benchmark::internal::Benchmark* b)
{
    for (std::int32_t mode = 0; mode <= optlimits::kMaxMode; ++mode)
        for (std::int32_t opt = 0; opt <= optlimits::kMaxModeOption; ++opt)
            if (displayModeOffersOption(mode, opt))
                b->Args({mode, opt});
}

BENCHMARK(chunkThroughText)->Apply(everyOfferedOption)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    sampleText(); // built once, outside the timings
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Figure& f : figures())
        std::printf("chunk mode=%d option=%d us_per_chunk=%.2f mb_per_s=%.0f\n", f.mode, f.modeOpt, f.usPerChunk,
            f.mbPerSecond);
    return 0;
}
