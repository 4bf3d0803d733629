#pragma once

/// Names of the notifications the program posts and observes. The notification centre takes
/// any name; these are the ones its parts agree on.
///
/// LUM_NOTIFICATION_NAMES lists every name once; each entry becomes a constant kName whose
/// value is the name itself, and an entry of kAll.
// The list keeps its groups one to a line, which the formatter would run together.
// clang-format off
#define LUM_NOTIFICATION_NAMES(X)                                                                  \
    /* A user's settings were loaded or changed */                                                 \
    X(OptionsUpdateNotification) X(UserChangedNotification) X(SetReadTimerNotification)            \
    X(TurnOnToolTipsNotification)                                                                  \
    /* The speech switch and the speech speed change the target speed */                           \
    X(UpdateTargetSpeedNotification) X(TargetSpeedUnitNotification)                                \
    X(TargetSpeedLimitsNotification)                                                               \
    /* The fine-tune dialog and the preset menus tell the control bar whether a delay is on */     \
    X(FineTuneOnNotification)                                                                      \
    /* Screens the controller brings up for the parts that cannot reach it */                      \
    X(LaunchWizardPanelNotification) X(LaunchStartupPanelNotification) X(SelectGamePanel)          \
    /* Task codes of the menus and the administration area */                                      \
    X(PerformMenuTaskNotification) X(PerformAdminTaskNotification)                                 \
    /* The goal speed is to be set (the home window lets the user set it) */                       \
    X(SetGoalSpeed)                                                                                \
    /* The pacing engine: its readouts, and the commands of the bars and the key map */            \
    X(SetWordsPerMinuteNotification) X(SetLastTraditionalNotification)                             \
    X(SetAverageActualNotification) X(SetCompletionETANotification)                                \
    X(PercentUpdateViaPlayNotification) X(ForcedStopPlayNotification)                              \
    X(StartPlayingNotification) X(StopPlayingNotification) X(BurstRepeatNotification)              \
    X(BurstForwardNotification) X(ManualStartTimerNotification) X(ManualStopTimerNotification)     \
    X(ManualForwardNotification) X(ManualBackNotification) X(WordForwardNotification)              \
    X(WordBackNotification) X(PageForwardNotification) X(PageBackNotification)                     \
    X(PercentUpdateViaSliderNotification) X(FinishedSlidingNotification)                           \
    /* Further reader functions the key map posts */                                               \
    X(ToggleSliderViewNotification) X(ToggleControlViewNotification)                               \
    X(FasterSpeedBarUnitNotification) X(SlowerSpeedBarUnitNotification)                            \
    X(FasterSpeedOneUnitNotification) X(SlowerSpeedOneUnitNotification)                            \
    X(ToggleStopPlayNotification) X(SetBookMarkNotification) X(GotoBookMarkNotification)           \
    X(SentenceSearchNotification)                                                                  \
    /* The reading window's frame: the display recommendation, presets resizing it, margins */     \
    X(DisplayRecommendationNotification) X(ScreenSizeUpdateNotification)                           \
    X(UpdateMarginsNotificationFromUser) X(MaximizeMarginsNotification)                            \
    /* The bars' indicators */                                                                     \
    X(TurnOnLightingBoltNotification)                                                              \
    /* The games: course mode's look of every game panel; the answers of the answer controls */    \
    X(ChangeGameButtonNotification) X(ReturnAnswerNotification)                                    \
    /* The home window: a new base reading or goal speed */                                        \
    X(UpdatedPersonalBRS)
// clang-format on

namespace NotificationNames {

#define LUM_NOTIFICATION_NAME_CONSTANT(name) inline constexpr const char* k##name = #name;
LUM_NOTIFICATION_NAMES(LUM_NOTIFICATION_NAME_CONSTANT)
#undef LUM_NOTIFICATION_NAME_CONSTANT

/// Every name of the group, in the order of the list.
inline constexpr const char* kAll[] = {
#define LUM_NOTIFICATION_NAME_ENTRY(name) k##name,
    LUM_NOTIFICATION_NAMES(LUM_NOTIFICATION_NAME_ENTRY)
#undef LUM_NOTIFICATION_NAME_ENTRY
};

} // namespace NotificationNames
