/*
 * Lets the user pick a display mode, one of its options and a count, and writes them to the
 * options record on OK. List rows and option codes are different numbers: the tables here
 * translate between them, and the record holds codes. A change of mode or option goes through
 * setDisplayModeOptionsTextByIndex(), which fetches the count's limits for the new option and
 * pulls the count inside them. initialize() has to run first to load the record; nothing is
 * written back before ok().
 */
#include "reading/options/SetDisplayModePresenter.h"

#include "core/messages/DisplayKeys.h"
#include "reading/options/NumberField.h"

#include <array>

namespace {

constexpr std::int32_t kNoHighlighting = 6;

// Indexed by mode number, as is kModeKeys below, so both have to keep the same order.
constexpr std::array<const char*, SetDisplayModePresenter::kModeCount> kModeNames {
    "Center Text", "Upper Left", "Eye Trainer", "Unformatted Page", "Formatted Page"};
constexpr std::array<const char*, SetDisplayModePresenter::kModeCount> kModeKeys {DisplayKeys::kCenterText,
    DisplayKeys::kUpperLeft, DisplayKeys::kEyeTrainer, DisplayKeys::kUnformattedPage, DisplayKeys::kFormattedPage};

struct OptionText {
    const char* name;
    const char* countLabel;
};
// Indexed by option code, not by list row. The codes are stored in the record, so moving an entry
// would change the meaning of stored options.
constexpr std::array<OptionText, 10> kOptions {{
    {"Words on Single Line", "Words"},
    {"Eye Fixations on Single Line", "Eye Fixations (per margin width)"},
    {"Whole Line", "Whole Lines"},
    {"Sentence", "Sentences"},
    {"Phrases (defined by newlines)", "Phrases"},
    {"Phrases (defined by punctuation)", "Phrases"},
    {"No Highlighting", ""},
    {"Highlight Words on Single Line", "Words"},
    {"Highlight Eye Fixations on Single Line", "Eye Fixations (per margin width)"},
    {"Highlight Whole Lines", "Whole Lines"},
}};

// Option codes in row order for each kind of mode: in the page modes row 0 is code 6 and row 3 is
// code 9.
constexpr std::int32_t kLineModeOptions[] = {0, 2, 3, 4, 5};
constexpr std::int32_t kEyeTrainerOptions[] = {0, 1, 2};
constexpr std::int32_t kPageOptions[] = {6, 7, 8, 9};

bool knownOption(std::int32_t option)
{
    return option >= 0 && option < static_cast<std::int32_t>(kOptions.size());
}

bool knownMode(int mode)
{
    return mode >= 0 && mode < SetDisplayModePresenter::kModeCount;
}

} // namespace

SetDisplayModePresenter::SetDisplayModePresenter(OptionsStore& options)
    : mOptions(options)
{
}

void SetDisplayModePresenter::initialize()
{
    OptRec rec {};
    mOptions.getOptions(rec);
    const DisplayModeRec& m = rec.displayMode;
    // An unknown mode in the record is shown as mode 0.
    mModeRow = knownMode(m.mode) ? m.mode : 0;
    mOptionRow = rowFromMode(mModeRow, m.modeOpt);
    // The count has to be taken over before the limits are applied below, because that call clamps
    // it.
    mCount = m.modeOptNum;
    mResidual = (m.modeOptCombineRes & 1) != 0;
    setDisplayModeOptionsTextByIndex(m.modeOpt);
    m_bCanceled = true;
}

// A new mode starts at its first option, since the same row can mean another option there: row 1
// is code 2 in mode 0 but code 7 in mode 3. An unknown row clears both selections, which makes
// okEnabled() false.
void SetDisplayModePresenter::selectMode(int row)
{
    if (!knownMode(row)) {
        mModeRow = -1;
        mOptionRow = -1;
        return;
    }
    mModeRow = row;
    mOptionRow = 0;
    setDisplayModeOptionsTextByIndex(optionFromModeIndex(mModeRow, 0));
}

void SetDisplayModePresenter::selectOption(int row)
{
    if (mModeRow < 0 || row < 0 || row >= optionRowCount()) {
        mOptionRow = -1;
        return;
    }
    mOptionRow = row;
    setDisplayModeOptionsTextByIndex(optionFromModeIndex(mModeRow, mOptionRow));
}

// Not clamped while typing, or a first digit below the minimum would be replaced before the number
// is complete.
void SetDisplayModePresenter::countChanged(std::string_view text)
{
    mCount = NumberField::read(text);
}

void SetDisplayModePresenter::countEdited()
{
    mCount = NumberField::clamp(mCount, m_minValue, m_maxValue);
}

void SetDisplayModePresenter::countStepped(std::int32_t delta)
{
    mCount = NumberField::step(mCount, delta, m_minValue, m_maxValue);
}

void SetDisplayModePresenter::ok()
{
    if (!okEnabled())
        return;
    // The field may still hold a typed count outside the limits, so it is clamped before it is
    // stored.
    countEdited();
    OptRec rec {};
    // Read afresh so that the fields this dialog does not edit go back with their current values.
    mOptions.getOptions(rec);
    // The switch is read from the lowest bit alone but written as a plain 0 or 1.
    rec.displayMode.modeOptCombineRes = mResidual ? 1 : 0;
    rec.displayMode.modeOptNum = mCount;
    rec.displayMode.mode = mModeRow;
    rec.displayMode.modeOpt = selectedOption();
    mOptions.setOptions(rec);
    m_bCanceled = false;
}

int SetDisplayModePresenter::optionRowCount() const
{
    return static_cast<int>(optionsOfMode(mModeRow).size());
}

// The rows are checked here because optionFromModeIndex() answers 0 for a bad row, and 0 is also a
// real option code.
int SetDisplayModePresenter::selectedOption() const
{
    if (mModeRow < 0 || mOptionRow < 0 || mOptionRow >= optionRowCount())
        return -1;
    return optionFromModeIndex(mModeRow, mOptionRow);
}

const char* SetDisplayModePresenter::countLabel() const
{
    return optionCountLabel(mOption);
}

// Rows are compared, not codes. For mode 2, rows 0 and 2 are codes 0 and 2; for modes 3 and 4,
// rows 1 and 3 are codes 7 and 9. A change to the option tables therefore has to be repeated here.
// Modes 0 and 1 do not offer the switch.
bool SetDisplayModePresenter::displayResidual() const
{
    if (mCount <= 1)
        return false;
    if (mModeRow == 2)
        return mOptionRow == 0 || mOptionRow == 2;
    if (mModeRow == 3 || mModeRow == 4)
        return mOptionRow == 1 || mOptionRow == 3;
    return false;
}

const char* SetDisplayModePresenter::descriptionKey() const
{
    return modeDescriptionKey(mModeRow);
}

// The limits have to be set before the count is clamped to them. A narrower option cuts the count
// for good: going back to the wider one does not restore it.
void SetDisplayModePresenter::setDisplayModeOptionsTextByIndex(std::int32_t option)
{
    mOption = option;
    mCountShown = knownOption(option) && option != kNoHighlighting;
    modeOptionCountLimits(option, m_minValue, m_maxValue);
    mCount = NumberField::clamp(mCount, m_minValue, m_maxValue);
}

const char* SetDisplayModePresenter::modeName(int mode)
{
    return knownMode(mode) ? kModeNames[static_cast<std::size_t>(mode)] : "";
}

const char* SetDisplayModePresenter::modeDescriptionKey(int mode)
{
    return knownMode(mode) ? kModeKeys[static_cast<std::size_t>(mode)] : "";
}

// The spans point into constant tables, so they stay valid. A mode of -1 gets an empty one, which
// makes optionRowCount() 0.
std::span<const std::int32_t> SetDisplayModePresenter::optionsOfMode(int mode)
{
    switch (mode) {
    case 0:
    case 1:
        return kLineModeOptions;
    case 2:
        return kEyeTrainerOptions;
    case 3:
    case 4:
        return kPageOptions;
    default:
        return {};
    }
}

const char* SetDisplayModePresenter::optionName(std::int32_t option)
{
    return knownOption(option) ? kOptions[static_cast<std::size_t>(option)].name : "";
}

const char* SetDisplayModePresenter::optionCountLabel(std::int32_t option)
{
    return knownOption(option) ? kOptions[static_cast<std::size_t>(option)].countLabel : "";
}

// The reverse of optionFromModeIndex(): option 8 in mode 3 gives row 2, and row 2 gives 8 again.
int SetDisplayModePresenter::rowFromMode(int mode, std::int32_t option)
{
    const auto options = optionsOfMode(mode);
    for (std::size_t row = 0; row < options.size(); ++row)
        if (options[row] == option)
            return static_cast<int>(row);
    return 0;
}

std::int32_t SetDisplayModePresenter::optionFromModeIndex(int modeRow, int optionRow)
{
    const auto options = optionsOfMode(modeRow);
    if (optionRow < 0 || static_cast<std::size_t>(optionRow) >= options.size())
        return 0;
    return options[static_cast<std::size_t>(optionRow)];
}
