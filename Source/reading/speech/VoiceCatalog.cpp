/*
 * Gives installed voices the number pairs that preferences can store, and looks a voice up again
 * by such a pair. build() keeps the order of the voices it is given, so an index from find() is
 * good only for the list that was searched.
 */
#include "reading/speech/VoiceCatalog.h"

#include "core/settings/CurrentPrefs.h"

#include <algorithm>

namespace {

// The synthesiser writes its names with underscores for blanks.
std::string displayName(std::string name)
{
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

} // namespace

std::vector<VoiceEntry> VoiceCatalog::build(
    const std::vector<platform::SpeechVoice>& voices, const std::string& defaultIdentifier)
{
    std::int32_t defaultCreator = 0;
    std::int32_t defaultId = 0;
    CurrentPrefs::getDefaultVoiceCreator(defaultCreator, defaultId);
    std::vector<VoiceEntry> entries;
    entries.reserve(voices.size());
    for (const platform::SpeechVoice& voice : voices) {
        VoiceEntry entry {displayName(voice.name), voice.identifier, kCreator, voiceIdOf(voice.identifier)};
        // The preferences' pair replaces the hashed one set above, so the default voice is found
        // by that pair.
        if (voice.identifier == defaultIdentifier) {
            entry.creator = static_cast<std::uint32_t>(defaultCreator);
            entry.voiceId = static_cast<std::uint32_t>(defaultId);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::uint32_t VoiceCatalog::voiceIdOf(const std::string& identifier)
{
    std::uint32_t hash = 2166136261U;
    // Bytes are read as unsigned so that values above 127 are not sign-extended before the XOR;
    // the unsigned product wraps at 32 bits.
    for (const unsigned char c : identifier) {
        hash ^= c;
        hash *= 16777619U;
    }
    return hash;
}

std::optional<std::size_t> VoiceCatalog::find(
    const std::vector<VoiceEntry>& entries, std::uint32_t creator, std::uint32_t voiceId)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].creator == creator && entries[i].voiceId == voiceId)
            return i;
    }
    return std::nullopt;
}
