// Cutting text into chunks in every display mode and option, as the reading window does at
// each tick, with two measurers: fixed-width characters through the whole 5 MB text, and the
// real display font of the default options (offscreen) through its first 256 KB. Prints
// "chunk measurer=fixed|font mode=M option=O us_per_chunk=... warm_us_per_chunk=...
// mb_per_s=..." for each beside the benchmark table; the warm figure is the best pass after
// the first, when the measurer has seen the text's words once.
#include "BenchMeasurer.h"
#include "BenchText.h"

#include "core/records/OptRec.h"
#include "core/settings/StandardOptions.h"
#include "reading/engine/MainViewModel.h"
#include "reading/settings/OptionsSource.h"
#include "reading/ui/engine/QtTextMeasurer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

class FixedOptions final : public OptionsSource {
public:
    void getOptions(OptRec& rec) override { rec = mRec; }
    OptRec mRec {};
};

struct Figure {
    const char* measurer;
    std::int32_t mode;
    std::int32_t modeOpt;
    double usPerChunk;
    double warmUsPerChunk;
    double mbPerSecond;
};

std::vector<Figure>& figures()
{
    static std::vector<Figure> all;
    return all;
}

constexpr std::size_t kFontTextSize = 256u << 10;

// The 1024 x 700 view the font measurer answers the bounds of.
QWidget& fontView()
{
    static QWidget view;
    static const bool sized = (view.resize(1024, 700), true);
    (void)sized;
    return view;
}

const TextMeasurer& fontMeasurer()
{
    static const QtTextMeasurer measurer(fontView());
    return measurer;
}

/// Cuts the text once; answers the chunks built.
std::int64_t cutText(const TextMeasurer& measurer, FixedOptions& options, std::string_view text)
{
    MainViewModel view(measurer, &options);
    view.initData(text, TextEncoding::MacRoman);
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

void setMode(OptRec& rec, std::int32_t mode, std::int32_t modeOpt)
{
    std::int32_t low = 1;
    std::int32_t high = 1;
    modeOptionCountLimits(modeOpt, low, high);
    rec.displayMode = DisplayModeRec {mode, modeOpt, std::max(low, 1), 0};
}

void chunkThroughText(benchmark::State& state, bool withFont)
{
    const auto mode = static_cast<std::int32_t>(state.range(0));
    const auto modeOpt = static_cast<std::int32_t>(state.range(1));
    FixedOptions options;
    // A 700-point column, 8 points a character and 18 a line; or the default options' font,
    // column and delays, which the reading window starts with.
    const BenchMeasurer fixed(8.0f, 18.0f, ViewBounds {0, 0, 1024, 700});
    if (withFont) {
        StandardOptions::defaultWindowOptions(options.mRec);
    } else {
        options.mRec.font.margin = 700;
        options.mRec.delay.wordLength = 8;
        options.mRec.delay.bLongWordDelay = 1;
        options.mRec.delay.bSentenceDelay = 1;
    }
    setMode(options.mRec, mode, modeOpt);
    const TextMeasurer& measurer = withFont ? fontMeasurer() : fixed;
    const std::string_view text
        = withFont ? std::string_view(sampleText()).substr(0, kFontTextSize) : std::string_view(sampleText());
    std::int64_t chunks = 0;
    double seconds = 0.0;
    double first = 0.0;
    double best = std::numeric_limits<double>::max();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        chunks = cutText(measurer, options, text);
        const double pass = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds == 0.0)
            first = pass;
        else
            best = std::min(best, pass);
        seconds += pass;
        benchmark::DoNotOptimize(chunks);
    }
    const double runs = static_cast<double>(state.iterations());
    const double perRun = seconds / runs;
    const double perChunk = 1e6 / static_cast<double>(std::max<std::int64_t>(chunks, 1));
    const double megabytes = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    state.counters["chunks_per_s"] = static_cast<double>(chunks) / perRun;
    state.counters["MB_per_s"] = megabytes / perRun;
    figures().push_back({withFont ? "font" : "fixed", mode, modeOpt, first * perChunk,
        (best == std::numeric_limits<double>::max() ? first : best) * perChunk, megabytes / perRun});
}

void everyOfferedOption(benchmark::internal::Benchmark* b)
{
    for (std::int32_t mode = 0; mode <= optlimits::kMaxMode; ++mode)
        for (std::int32_t opt = 0; opt <= optlimits::kMaxModeOption; ++opt)
            if (displayModeOffersOption(mode, opt))
                b->Args({mode, opt});
}

BENCHMARK_CAPTURE(chunkThroughText, fixed, false)
    ->Apply(everyOfferedOption)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(chunkThroughText, font, true)
    ->Apply(everyOfferedOption)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The font measurer needs a widget, and so an application; no display is needed.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    sampleText(); // built once, outside the timings
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Figure& f : figures())
        std::printf("chunk measurer=%s mode=%d option=%d us_per_chunk=%.2f warm_us_per_chunk=%.2f mb_per_s=%.1f\n",
            f.measurer, f.mode, f.modeOpt, f.usPerChunk, f.warmUsPerChunk, f.mbPerSecond);
    return 0;
}
