#pragma once

/// Keys of the "Display" string table: texts shown in windows and dialogs.
///
/// LUM_DISPLAY_KEYS lists every fixed key once, with the number of "%@" its text must hold.
/// Each entry becomes a constant kKey whose value is the key's own name, and an entry of kAll.
/// The names of the built-in reading presets are a numbered family of their own (see
/// kPresetNameFormat).
// The list keeps its groups one to a line, which the formatter would run together.
// clang-format off
#define LUM_DISPLAY_KEYS(X)                                                                        \
    /* End-user agreement */                                                                       \
    X(LicenseAgreement, 0)                                                                         \
    /* Logon: the hint under the name and password fields */                                       \
    X(LogonMessageNewUser, 0) X(LogonMessageNoNewUserForce, 0) X(LogonMessageNoNewUser, 0)         \
    X(LogonMessageFirstStart, 0)                                                                   \
    /* Removing a set or a game text */                                                            \
    X(RemoveTheSet, 1) X(SelectSetToRemove, 1) X(SetThatWillBeRemoved, 1) X(RemoveSetProceed, 2)   \
    X(RemoveGameText, 0) X(RemoveTheGameText, 1) X(SelectGameTextToBeRemoved, 0)                   \
    X(RemoveGameTextProceed, 1)                                                                    \
    /* Editors of texts: the question before unsaved changes are lost */                           \
    X(SaveChanges, 0)                                                                              \
    /* A results export that was written (%@: the file's full path) */                             \
    X(ResultsExported, 1)                                                                          \
    /* A game won */                                                                               \
    X(GameCongratulations, 2) X(GameFinishedFromCourse, 0)                                         \
    /* Administration: questions before users, passwords and logons are removed */                 \
    X(RemoveUser, 1) X(RemoveUsersInClass, 1) X(RemoveAllUsers, 0) X(RemoveUserPassword, 1)        \
    X(LogoffUser, 1) X(RemoveLoggedOnUser, 1) X(RemoveLoggedOnUsers, 1) X(AddCustomOption, 0)      \
    /* The display-mode dialog: what each display mode does */                                     \
    X(CenterText, 0) X(UpperLeft, 0) X(EyeTrainer, 0) X(UnformattedPage, 0) X(FormattedPage, 0)    \
    /* Administration: questions before test results are deleted */                                \
    X(RemoveAllTestsInClass, 1) X(RemoveAllTestsAllUsers, 0) X(RemoveAllTests, 0)                  \
    X(RemoveSelectedTest, 0)                                                                       \
    /* The home window's Menu Mode: the general text and one per item under the mouse */           \
    X(GeneralMenuMessage, 0) X(PerformSelfPaced, 0) X(PerformForcedSpeed, 0)                       \
    X(PerformWarmupDrills, 0) X(MinimizeSubvocal, 0) X(EliminateRereading, 0)                      \
    X(ExpandEyeFixation, 0) X(ReduceEyeFixation, 0) X(IncreaseReFixation, 0)                       \
    X(PerformMoreDrills, 0) X(PlayEyeTrainging, 0)                                                 \
    /* The goal speed dialog: a goal below, or far above, the base reading speed */                \
    X(GoalSpeedLow, 1) X(GoalSpeedHigh, 1)                                                         \
    /* Course mode: a base reading speed already set by the course's story */                     \
    X(BRSIsSet, 0)                                                                                 \
    /* Drills */                                                                                   \
    X(TestNotTaken, 0) X(DoubleTraining, 0) X(TripleTraining, 0) X(GoalTraining, 0)

// Keys that are not names: each entry gives the constant's name and the key itself.
#define LUM_DISPLAY_SPACED_KEYS(Y)                                                                 \
    /* The line format of each game's texts, shown in the game text editor */                      \
    Y(EyeSpanDescript, "Eye-Span Descript", 0) Y(EyeSpanCompDescript, "Eye-Span Comp Descript", 0) \
    Y(TachistoscopeDescript, "Tachistoscope Descript", 0) Y(FlashCardDescript, "Flash Card Descript", 0) \
    Y(SearchScanDescript, "Search/Scan Descript", 0)                                               \
    /* The speed dialog: what each speed unit measures */                                          \
    Y(WPMDesc, "WPM Desc", 0) Y(CPSDesc, "CPS Desc", 0) Y(CPMDesc, "CPM Desc", 0)                  \
    /* The display names of the built-in course sets (the set folders' names) */                   \
    Y(SetNameDouble, "1Double", 0) Y(SetNameTriple, "2Triple", 0)
// clang-format on

namespace DisplayKeys {

/// The table these keys belong to.
inline constexpr const char* kTable = "Display";

#define LUM_DISPLAY_KEY_CONSTANT(name, placeholders) inline constexpr const char* k##name = #name;
LUM_DISPLAY_KEYS(LUM_DISPLAY_KEY_CONSTANT)
#undef LUM_DISPLAY_KEY_CONSTANT
#define LUM_DISPLAY_SPACED_KEY_CONSTANT(name, key, placeholders) inline constexpr const char* k##name = key;
LUM_DISPLAY_SPACED_KEYS(LUM_DISPLAY_SPACED_KEY_CONSTANT)
#undef LUM_DISPLAY_SPACED_KEY_CONSTANT

struct Entry {
    const char* key;
    int placeholders; ///< occurrences of "%@" in the key's text
};

/// Every fixed key of the group, in the order of the list.
inline constexpr Entry kAll[] = {
#define LUM_DISPLAY_KEY_ENTRY(name, placeholders) {k##name, placeholders},
    LUM_DISPLAY_KEYS(LUM_DISPLAY_KEY_ENTRY)
#undef LUM_DISPLAY_KEY_ENTRY
#define LUM_DISPLAY_SPACED_KEY_ENTRY(name, key, placeholders) {k##name, placeholders},
        LUM_DISPLAY_SPACED_KEYS(LUM_DISPLAY_SPACED_KEY_ENTRY)
#undef LUM_DISPLAY_SPACED_KEY_ENTRY
};

/// The key of a built-in preset's name, from its index (0, the defaults, to 31): "opt00" to
/// "opt31", a printf format of one int.
inline constexpr const char* kPresetNameFormat = "opt%02d";
inline constexpr int kPresetNameCount = 32;

} // namespace DisplayKeys
