// Cutting a 5 MB text into chunks in every display mode and option, through the whole text,
// as the reading window does at each tick; prints "chunk mode=M option=O us_per_chunk=...
// mb_per_s=..." for each beside the benchmark table.
#include "BenchMeasurer.h"
#include "BenchText.h"

#include "core/records/OptRec.h"
#include "reading/engine/MainViewModel.h"
#include "reading/settings/OptionsSource.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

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
