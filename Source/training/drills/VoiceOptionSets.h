#pragma once

#include <string>
#include <vector>

/// The two built-in custom option sets whose options are spoken rather than paced: a session
/// or test that uses one sets a speech speed instead of a reading speed. Because one of them
/// sorts first, a chooser with no remembered set offers the standard set instead.
class VoiceOptionSets final {
public:
    VoiceOptionSets() = delete;

    static constexpr const char* kStandardVoiceOptions = "# Standard Voice Options";
    static constexpr const char* kFluencyVoiceDrillOptions = "# Fluency Voice Drill Options";
    static constexpr const char* kStandardOptions = "# Standard Options";

    /// True for exactly the two names (letter case counts).
    static bool isVoiceOptionSet(const std::string& optionSetName);
    /// The option set offered when none is remembered: "# Standard Options" (letter case
    /// ignored) when it is there, else the first; -1 without sets.
    static int offeredFirst(const std::vector<std::string>& optionSetNames);
};
