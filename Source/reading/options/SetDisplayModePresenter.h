#pragma once

#include "reading/settings/OptionsStore.h"

#include <cstdint>
#include <span>
#include <string_view>

/// The rules of the display-mode dialog: the five display modes, the options each offers
/// (modes 0 and 1: 0, 2, 3, 4, 5; mode 2: 0, 1, 2; modes 3 and 4: 6 to 9), the count of the
/// chosen option within that option's limits, and the remainder switch, offered only where
/// a remainder can join the chunk before it. Rows are 0-based; -1 means nothing selected.
class SetDisplayModePresenter final {
public:
    static constexpr int kModeCount = 5;

    explicit SetDisplayModePresenter(OptionsStore& options);

    /// Selects the record's mode and option and shows its count and remainder switch.
    void initialize();

    // What the user does.
    void selectMode(int row);
    void selectOption(int row);
    /// The count field's text changed while being typed.
    void countChanged(std::string_view text);
    /// The count field's editing ended: the count comes within the option's limits.
    void countEdited();
    /// The stepper beside the count was clicked with its step (plus or minus).
    void countStepped(std::int32_t delta);
    void setResidual(bool on) { mResidual = on; }
    /// Stores mode, option, count (clamped) and remainder switch in a fresh copy of the
    /// record; nothing is posted (the caller does).
    void ok();
    void cancel() { m_bCanceled = true; }
    bool canceled() const { return m_bCanceled; }

    // What the dialog shows.
    int modeRow() const { return mModeRow; }
    int optionRow() const { return mOptionRow; }
    /// Rows of the option list: the options of the selected mode (none without a mode).
    int optionRowCount() const;
    /// The option of the selected rows; -1 while either list has no selection.
    int selectedOption() const;
    std::int32_t count() const { return mCount; }
    std::int32_t minValue() const { return m_minValue; }
    std::int32_t maxValue() const { return m_maxValue; }
    bool countShown() const { return mCountShown; }
    /// What the count counts; empty for an option without a count.
    const char* countLabel() const;
    /// The remainder switch is offered: a count above 1 with Eye Trainer's "Words on Single
    /// Line" or "Whole Line", or a page mode's "Highlight Words on Single Line" or "Highlight
    /// Whole Lines".
    bool displayResidual() const;
    bool residualChecked() const { return mResidual; }
    /// The "Display" key describing the selected mode; empty without one.
    const char* descriptionKey() const;
    /// OK needs a mode and one of its options.
    bool okEnabled() const { return selectedOption() >= 0; }

    // The tables.
    static const char* modeName(int mode);
    /// The "Display" key of a mode's description; empty for an unknown mode.
    static const char* modeDescriptionKey(int mode);
    /// The options a mode offers, in the order of its rows; none for an unknown mode.
    static std::span<const std::int32_t> optionsOfMode(int mode);
    static const char* optionName(std::int32_t option);
    /// What an option's count counts; empty for option 6 and unknown codes.
    static const char* optionCountLabel(std::int32_t option);
    /// The option list's row of an option in a mode; 0 when the mode does not offer it.
    static int rowFromMode(int mode, std::int32_t option);
    /// The option in a row of a mode's list; 0 for a row or mode outside the tables.
    static std::int32_t optionFromModeIndex(int modeRow, int optionRow);

private:
    /// Limits, label and the count's visibility of an option, then the count clamped.
    void setDisplayModeOptionsTextByIndex(std::int32_t option);

    OptionsStore& mOptions;
    int mModeRow = -1;
    int mOptionRow = -1;
    std::int32_t mCount = 1;
    std::int32_t m_minValue = 0;
    std::int32_t m_maxValue = 100;
    std::int32_t mOption = 0; // the option whose limits apply
    bool mCountShown = false;
    bool mResidual = false;
    bool m_bCanceled = true;
};
