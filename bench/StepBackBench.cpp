// Stepping back at 90% of a 5 MB text, in every display mode and option, as the reading
// window does it: one chunk back (the view steps back, then the chunk is read again unless
// the view already shows it) and one page back (the previous page in the highlight options,
// one step back otherwise). Timed while reading on (the chunks shown are remembered) and
// right after a jump to 90% (nothing shown before: the text is walked back). Prints
// "stepback mode=M option=O step_ms=... page_ms=... jump_step_ms=... jump_page_ms=...".
#include "BenchMeasurer.h"
#include "BenchText.h"

#include "core/records/OptRec.h"
#include "reading/engine/MainViewModel.h"
#include "reading/settings/OptionsSource.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

class FixedOptions final : public OptionsSource {
public:
    void getOptions(OptRec& rec) override { rec = mRec; }
    OptRec mRec {};
};

/// Chunks read after the jump before the steps are timed: several pages in every option.
constexpr int kChunksRead = 400;
constexpr int kTrials = 20;

bool pageMode(std::int32_t mode)
{
    return mode == 3 || mode == 4;
}

bool highlightOption(std::int32_t modeOpt)
{
    return modeOpt >= 7;
}

void build(MainViewModel& view, bool resetLine)
{
    BurstCounts counts;
    std::int32_t delay = 0;
    std::int32_t letters = 0;
    bool newPage = false;
    (void)view.displayTextBurst(counts, delay, letters, resetLine, newPage);
}

/// One chunk back, and the chunk read again as the pacing engine reads it.
void stepBack(MainViewModel& view)
{
    bool highlight = false;
    if (view.backBlock(highlight) && !highlight)
        build(view, !pageMode(view.displayMode()));
}

void pageBack(MainViewModel& view)
{
    if (highlightOption(view.displayModeOpt()))
        view.lastPage();
    else
        stepBack(view);
}

/// The mean milliseconds of the operation, each trial from a fresh jump to 90% followed by
/// chunksRead chunks.
double timed(MainViewModel& view, int chunksRead, const std::function<void(MainViewModel&)>& operation)
{
    double seconds = 0.0;
    for (int trial = 0; trial < kTrials; ++trial) {
        view.setPercent(90);
        build(view, true);
        for (int i = 0; i < chunksRead; ++i)
            build(view, false);
        const auto start = std::chrono::steady_clock::now();
        operation(view);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return seconds * 1000.0 / kTrials;
}

} // namespace

int main()
{
    sampleText(); // built once, outside the timings
    for (std::int32_t mode = 0; mode <= optlimits::kMaxMode; ++mode) {
        for (std::int32_t modeOpt = 0; modeOpt <= optlimits::kMaxModeOption; ++modeOpt) {
            if (!displayModeOffersOption(mode, modeOpt))
                continue;
            std::int32_t low = 1;
            std::int32_t high = 1;
            modeOptionCountLimits(modeOpt, low, high);
            // A 1024 x 700 view, a 700-point column, 8 points a character and 18 a line.
            const BenchMeasurer measurer(8.0f, 18.0f, ViewBounds {0, 0, 1024, 700});
            FixedOptions options;
            options.mRec.font.margin = 700;
            options.mRec.displayMode = DisplayModeRec {mode, modeOpt, std::max(low, 1), 0};
            MainViewModel view(measurer, &options);
            view.initData(sampleText(), TextEncoding::MacRoman);
            view.resetToTopOfPage();
            const double step = timed(view, kChunksRead, stepBack);
            const double page = timed(view, kChunksRead, pageBack);
            const double jumpStep = timed(view, 0, stepBack);
            const double jumpPage = timed(view, 0, pageBack);
            std::printf("stepback mode=%d option=%d step_ms=%.3f page_ms=%.3f jump_step_ms=%.3f jump_page_ms=%.3f\n",
                mode, modeOpt, step, page, jumpStep, jumpPage);
        }
    }
    return 0;
}
