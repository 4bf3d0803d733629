/*
 * Turns the display options and what the view reports into a set of flags, a question and an
 * edited record. evaluate picks one table row by mode and option and keeps those of the row's
 * conditions that hold, along with the preset, the font limit and the burst change. The result
 * needs no further look at the view: message lists the flags, and the two with-steps return a
 * changed copy of the record given. A burst change raises no flag, so it alone never makes
 * anything() true.
 */
#include "reading/frame/DisplayRecommendation.h"

#include "reading/options/PresetFontInfo.h"

#include <array>

namespace {

using R = DisplayRecommendation;
using Burst = R::BurstChange;

constexpr int kAnyOther = -1;

// Which conditions each mode and option looks at, and what Yes does to the burst. The
// conditions are then tested one by one; Margin holds whenever it is listed.
struct Row {
    int mode;
    int modeOpt; // kAnyOther: every option of the mode without a row of its own
    unsigned candidates;
    Burst burst;
};

// No row lists both Lines and Height, or both Font22 and FontWidth, so message never repeats the
// height line and withFontAndWords sets the font size at most once. Modes 3 and 4 have no
// kAnyOther row, so their other options get no row at all.
constexpr std::array<Row, 16> kRows {{
    {0, 2, R::Lines | R::Colours, Burst::None},
    {0, kAnyOther, R::Colours, Burst::None},
    {1, 2, R::Lines | R::Colours, Burst::None},
    {1, kAnyOther, R::Colours, Burst::None},
    {2, 0, R::Width | R::Font22 | R::Words3 | R::Height | R::Colours, Burst::None},
    {2, 1, R::Width | R::Font22 | R::Height | R::Colours, Burst::None},
    {2, 2, R::Font22 | R::Height | R::Colours, Burst::None},
    {2, kAnyOther, R::Colours, Burst::None},
    {3, 6, R::Colours, Burst::FiveFlashes},
    {3, 7, R::Width | R::Font22 | R::Words3 | R::Height, Burst::None},
    {3, 8, R::Width | R::Font22 | R::Height, Burst::TwoLineEnds},
    {3, 9, R::Font22 | R::Height, Burst::FiveFlashes},
    {4, 6, R::Height | R::FontWidth | R::Margin | R::Colours, Burst::FiveFlashes},
    {4, 7, R::Words3 | R::Height | R::FontWidth | R::Margin, Burst::None},
    {4, 8, R::Height | R::FontWidth | R::Margin, Burst::TwoLineEnds},
    {4, 9, R::Height | R::FontWidth | R::Margin, Burst::FiveFlashes},
}};

// An exact option wins wherever its row stands; the fallback is used only after the whole table
// was searched. Mode 1 with option 2 gets its own row, with option 5 the kAnyOther row; mode 3
// with option 5 gets null.
const Row* rowFor(int mode, int modeOpt)
{
    const Row* other = nullptr;
    for (const Row& row : kRows) {
        if (row.mode != mode)
            continue;
        if (row.modeOpt == modeOpt)
            return &row;
        if (row.modeOpt == kAnyOther)
            other = &row;
    }
    return other;
}

// The largest font a screen of that width reads well at; 0 when any size does.
std::int32_t fontLimitFor(std::int32_t width)
{
    if (width >= 1024)
        return 18;
    if (width >= 800)
        return 14;
    if (width >= 640)
        return 12;
    return 0;
}

} // namespace

DisplayRecommendation DisplayRecommendation::evaluate(const OptRec& rec, const Inputs& in)
{
    DisplayRecommendation r;
    r.mPreset = PresetFontInfo::matchingPreset(rec.font);
    r.mFontLimit = fontLimitFor(in.visibleWidth);
    const std::int32_t size = rec.font.size;
    const DisplayModeRec& mode = rec.displayMode;
    if (const Row* row = rowFor(mode.mode, mode.modeOpt)) {
        r.mBurst = row->burst;
        const auto test = [&](Flag flag, bool holds) {
            if ((row->candidates & flag) != 0 && holds)
                r.mFlags |= flag;
        };
        test(Lines, !in.linesFit);
        // Eight points of slack: on a screen 1440 wide, a window of 1431 counts as narrow and one
        // of 1432 does not.
        test(Width, rec.windowWidth < in.visibleWidth - 8);
        test(Font22, size > 22);
        test(Words3, mode.modeOptNum < 3);
        test(Height, rec.windowHeight < in.visibleHeight - 8);
        // A limit of 0 means any size suits, so it is ruled out first; otherwise every positive
        // size would exceed it.
        test(FontWidth, r.mFontLimit != 0 && size > r.mFontLimit);
        test(Margin, true);
        test(Colours, r.mPreset >= 3 && r.mPreset <= 10);
    }
    // Tested outside the table, so mode 4 can raise it under any option, even one without a row.
    if (mode.mode == 4 && in.longestLine > rec.font.margin)
        r.mFlags |= LongLine;
    return r;
}

std::string DisplayRecommendation::message() const
{
    std::string text = "Based on your current font and mode settings, you may want to change the following:\n";
    if (has(Lines))
        text += "   - Stretch screen height.\n";
    if (has(Width))
        text += "   - Stretch screen width.\n";
    // The same condition as maximizesMargins, so the question names the margins exactly when Yes
    // will widen them.
    if (has(Margin) || has(Width))
        text += "   - Stretch margin width.\n";
    if (has(Font22))
        text += "   - Reduce font size to 22.\n";
    if (has(Words3))
        text += "   - Increase number of words to display/highlight to 3 words.\n";
    if (has(Height))
        text += "   - Stretch screen height.\n";
    if (has(FontWidth))
        text += "   - Reduce font size to " + std::to_string(mFontLimit) + ".\n";
    if (has(Colours))
        text += "   - Change colors to a recommended setting for non-highlight modes.\n";
    text += "\n";
    text += "Do you want the above recommended option settings?";
    return text;
}

OptRec DisplayRecommendation::withFontAndWords(OptRec rec) const
{
    if (has(Font22))
        rec.font.size = 22;
    if (has(Words3)) {
        rec.displayMode.modeOptNum = 3;
        rec.displayMode.modeOptCombineRes = 1;
    }
    if (has(FontWidth))
        rec.font.size = mFontLimit;
    return rec;
}

OptRec DisplayRecommendation::withColoursAndBurst(OptRec rec) const
{
    // Gray on black becomes yellow on black; every other match becomes black on white.
    if (has(Colours))
        PresetFontInfo::applyColours(mPreset == 3 || mPreset == 4 ? 0 : 1, rec.font);
    BurstRec& burst = rec.burst;
    switch (mBurst) {
    case BurstChange::None:
        break;
    // A burst type of 4 or more is kept with its own settings.
    case BurstChange::FiveFlashes:
        if (burst.burstType < 4)
            burst = {4, 5};
        break;
    case BurstChange::TwoLineEnds:
        if (burst.burstType == 0 || burst.burstType == 1 || burst.burstType == 3)
            burst = {2, 2};
        break;
    }
    return rec;
}
