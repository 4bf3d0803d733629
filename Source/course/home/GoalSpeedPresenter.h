#pragma once

#include <cstdint>

/// The rules of the goal speed dialog: the field's range and the questions OK asks before
/// the goal is stored in "GoalSpeed".
class GoalSpeedPresenter final {
public:
    static constexpr std::int32_t kMaxGoal = 15000;
    static constexpr const char* kNotSetQuestion
        = "Your Goal Speed is not set.\n\nDo you want to set it before leaving this screen?";

    /// The goal stored now.
    static std::int32_t initialGoal();
    /// A typed value brought into 0 .. 15000.
    static std::int32_t clamp(std::int64_t typed);
    /// The user's base reading speed (0: not known yet).
    static std::int32_t baseReadingSpeed();
    /// OK with the goal typed and the base reading speed: asks what the two call for and
    /// stores the outcome; false when the dialog must stay open (nothing stored).
    static bool accept(std::int32_t goal, std::int32_t base);
};
