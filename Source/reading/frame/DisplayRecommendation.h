#pragma once

#include "core/records/OptRec.h"

#include <cstdint>
#include <string>

/// What the reading window recommends after the display mode changed: by the mode and its
/// option, the screen, the font and the colours, the settings that would suit the mode better,
/// the question that lists them, and the record with them applied.
class DisplayRecommendation final {
public:
    /// The conditions; each adds its line to the question, except LongLine.
    enum Flag : unsigned {
        Lines = 1u << 0, // the chunk's lines do not fit the view
        Width = 1u << 1, // the window is narrower than the screen
        Font22 = 1u << 2, // the font is larger than 22
        Words3 = 1u << 3, // fewer than 3 words or fixations a chunk
        Height = 1u << 4, // the window is lower than the screen
        FontWidth = 1u << 5, // the font is larger than the screen's width suits
        Margin = 1u << 6, // Formatted Page wants the widest column
        Colours = 1u << 7, // the colours are a preset meant for highlighting
        LongLine = 1u << 8, // Formatted Page: the text's longest line is wider than the column
    };
    /// How Yes changes the burst, without a line in the question.
    enum class BurstChange { None, FiveFlashes, TwoLineEnds };

    /// What the view and the screen say, besides the options.
    struct Inputs {
        std::int32_t visibleWidth = 0;
        std::int32_t visibleHeight = 0;
        bool linesFit = true; // the view holds the options' modeOptNum lines
        std::int32_t longestLine = 0; // the widest Formatted Page line of the text, plus 15
    };

    static DisplayRecommendation evaluate(const OptRec& rec, const Inputs& inputs);

    bool has(Flag flag) const { return (mFlags & flag) != 0; }
    unsigned flags() const { return mFlags; }
    /// False when there is nothing to ask.
    bool anything() const { return mFlags != 0; }
    /// The number (1 to 10) of the preset the colours match; 0 for none.
    int presetMatch() const { return mPreset; }
    /// The font size the screen's width suits (18, 14 or 12); 0 when any size does.
    std::int32_t fontWidthLimit() const { return mFontLimit; }
    BurstChange burstChange() const { return mBurst; }

    /// The question, one line per recommended change.
    std::string message() const;

    /// Yes, first step: the font size and the words a chunk.
    OptRec withFontAndWords(OptRec rec) const;
    /// Yes, last step: the colours and the burst.
    OptRec withColoursAndBurst(OptRec rec) const;
    /// Yes: the window's stretch codes (4 visible width or 16 unchanged; 8 visible height or
    /// 16 unchanged) and whether the margin frame takes its widest column.
    int widthCode() const { return has(Width) ? 4 : 16; }
    int heightCode() const { return has(Lines) || has(Height) ? 8 : 16; }
    bool maximizesMargins() const { return has(Margin) || has(Width); }

private:
    unsigned mFlags = 0;
    int mPreset = 0;
    std::int32_t mFontLimit = 0;
    BurstChange mBurst = BurstChange::None;
};
