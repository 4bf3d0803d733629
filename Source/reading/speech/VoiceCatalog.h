#pragma once

#include "platform/speech/Speech.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// An installed voice as the preferences name it: a creator and an id.
struct VoiceEntry {
    std::string name;
    std::string identifier;
    std::uint32_t creator = 0;
    std::uint32_t voiceId = 0;
};

/// Gives each synthesiser voice its stored pair: the default English voice takes the
/// preferences' default pair, every other voice our own creator and an id derived from its
/// identifier, so that a stored choice finds the same voice in every run.
class VoiceCatalog final {
public:
    /// "LUMV": the creator of every voice but the default one.
    static constexpr std::uint32_t kCreator = 0x4C554D56;

    static std::vector<VoiceEntry> build(
        const std::vector<platform::SpeechVoice>& voices, const std::string& defaultIdentifier);
    /// The stable id of a voice identifier (32-bit FNV-1a).
    static std::uint32_t voiceIdOf(const std::string& identifier);
    /// Index of the first entry with both numbers, if any.
    static std::optional<std::size_t> find(
        const std::vector<VoiceEntry>& entries, std::uint32_t creator, std::uint32_t voiceId);
};
