#pragma once

/// Keys of a user's preferences (the property list "prefs", see CurrentPrefs).
///
/// LUM_PREF_KEYS lists every key once; each entry becomes a constant kKey whose value is the
/// key's own name. The keys of LUM_PREF_KEYS_WITH_DEFAULTS are exactly those of CurrentPrefs'
/// default table (a test holds the two together); the others read as 0, NO, 0.0 or an empty
/// text until their writers first set them.
#define LUM_PREF_KEYS(X) LUM_PREF_KEYS_WITH_DEFAULTS(X) LUM_PREF_KEYS_WITHOUT_DEFAULT(X)

// The list keeps its groups one to a line, which the formatter would run together.
// clang-format off
#define LUM_PREF_KEYS_WITH_DEFAULTS(X)                                                             \
    /* Tips, tool tips, sounds and the home window */                                              \
    X(TipNumber) X(TipStartup) X(Tooltips) X(MenuSound) X(WizardScreen) X(TabLabel)                \
    X(ShowStartupScreen) X(ViewedActivityOneTwo) X(CurActivity) X(LastAdminMode)                   \
    /* Reading statistics and speeds */                                                            \
    X(AveTotalWords) X(AveTotalTime) X(ReadTime) X(LastCompSpeed) X(GoalSpeed)                     \
    /* The last choices of the editors, choosers and the six drill programs */                     \
    X(LastTestSetSavedInEditor) X(LastTestSavedInEditor) X(LastDrillTextInEditor)                  \
    X(LastDrillSetInEditor) X(LastDrillInEditor) X(LastDrillTextSet) X(LastDrillText)              \
    X(LastDrillTextSetForLoading) X(LastDrillTextForLoading) X(LastDrillSet) X(LastDrill)          \
    X(LastWarmupDrill) X(LastMinimizeSubvocalDrillSet) X(LastEliminateRereadingDrillSet)           \
    X(LastExpandEyeFixationDrillSet) X(LastReduceEyeFixationDrillSet)                              \
    X(LastIncreaseRefixationDrillSet) X(LastPerformMoreDrillsDrillSet)                             \
    X(LastMinimizeSubvocalDrill) X(LastEliminateRereadingDrill) X(LastExpandEyeFixationDrill)      \
    X(LastReduceEyeFixationDrill) X(LastIncreaseRefixationDrill) X(LastPerformMoreDrillsDrill)     \
    X(LastCompTestSet) X(LastCompTest) X(LastCompTestSetForLoading) X(LastCompTestForLoading)      \
    X(LastCustOptSet) X(LastCustOption) X(LastForcedOptionSet) X(LastCourseTheme)                  \
    X(LastCourseSet) X(LastCourse)                                                                 \
    /* Window position, speech and background colour */                                            \
    X(ScreenX) X(ScreenY) X(SpeakingOn) X(VoiceCreator) X(VoiceID) X(BackgroundColorR)             \
    X(BackgroundColorG) X(BackgroundColorB)                                                        \
    /* Speed override rules */                                                                     \
    X(OverrideTargetType) X(OverrideRelativeToBase) X(OverrideRelativeToGoal)                      \
    X(OverridePercentBetween) X(OverrideForceToChar) X(OverrideCustomSpeed) X(OverrideSpeedType)   \
    X(OverrideIgnoreFineTune)                                                                      \
    /* Forced-speed rules */                                                                       \
    X(ForcedSpeedRelativeType) X(ForcedSpeedSpeedFactor) X(ForcedSpeedForceToChar)                 \
    X(ForcedSpeedCustomSpeed) X(ForcedSpeedSpeedType) X(ForcedSpeedIgnoreFineTune)
// clang-format on

// The forced-speed test's own keys
#define LUM_PREF_KEYS_WITHOUT_DEFAULT(X) X(ForcedSpeedGoalFactor) X(ForcedSpeedPercentBetween)

namespace PrefKeys {

#define LUM_PREF_KEY_CONSTANT(name) inline constexpr const char* k##name = #name;
LUM_PREF_KEYS(LUM_PREF_KEY_CONSTANT)
#undef LUM_PREF_KEY_CONSTANT

#define LUM_PREF_KEY_ENTRY(name) k##name,
/// The keys that have a value in the default table.
inline constexpr const char* kWithDefaults[] = {LUM_PREF_KEYS_WITH_DEFAULTS(LUM_PREF_KEY_ENTRY)};
/// The keys outside the default table.
inline constexpr const char* kWithoutDefault[] = {LUM_PREF_KEYS_WITHOUT_DEFAULT(LUM_PREF_KEY_ENTRY)};
#undef LUM_PREF_KEY_ENTRY

} // namespace PrefKeys
