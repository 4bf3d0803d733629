#pragma once

/// Keys of the "Tooltips" string table: the tool tips of windows and their controls.
///
/// LUM_TOOLTIP_KEYS lists every key once. Each entry becomes a constant kKey whose value is the
/// key's own name, and an entry of kAll, so a test can walk the whole group.
// The list keeps its groups one to a line, which the formatter would run together.
// clang-format off
#define LUM_TOOLTIP_KEYS(X)                                                                        \
    /* The reading window: the two bar switches and the search field */                            \
    X(TopControl) X(BottomControl) X(SearchSentence)
// clang-format on

namespace TooltipKeys {

/// The table these keys belong to.
inline constexpr const char* kTable = "Tooltips";

#define LUM_TOOLTIP_KEY_CONSTANT(name) inline constexpr const char* k##name = #name;
LUM_TOOLTIP_KEYS(LUM_TOOLTIP_KEY_CONSTANT)
#undef LUM_TOOLTIP_KEY_CONSTANT

/// Every key of the group, in the order of the list.
inline constexpr const char* kAll[] = {
#define LUM_TOOLTIP_KEY_ENTRY(name) k##name,
    LUM_TOOLTIP_KEYS(LUM_TOOLTIP_KEY_ENTRY)
#undef LUM_TOOLTIP_KEY_ENTRY
};

} // namespace TooltipKeys
