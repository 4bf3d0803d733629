#pragma once

#include <string>

/// The two built-in custom option sets whose options are spoken rather than paced: a session
/// or test that uses one sets a speech speed instead of a reading speed.
class VoiceOptionSets final {
public:
    VoiceOptionSets() = delete;

    static constexpr const char* kStandardVoiceOptions = "# Standard Voice Options";
    static constexpr const char* kFluencyVoiceDrillOptions = "# Fluency Voice Drill Options";

    /// True for exactly the two names (letter case counts).
    static bool isVoiceOptionSet(const std::string& optionSetName);
};
