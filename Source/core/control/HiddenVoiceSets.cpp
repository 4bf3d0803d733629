/*
 * Keeps a fixed table of three voice sets and renames those found in the data folder from their
 * shipped names to their visible ones.
 */
#include "core/control/HiddenVoiceSets.h"

#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"

namespace {

constexpr HiddenVoiceSet kHiddenVoiceSets[] = {
    {"CustomOptions3", ".fvdo", "# Fluency Voice Drill Options.db"},
    {"CustomOptions3", ".svo", "# Standard Voice Options.db"},
    {"Drills3", ".fwv", "# 4 - Fluency With Voice.db"},
};

} // namespace

std::span<const HiddenVoiceSet> hiddenVoiceSets()
{
    return kHiddenVoiceSets;
}

int revealHiddenVoiceSets(const std::string& dataFolder)
{
    int renamed = 0;
    for (const auto& set : kHiddenVoiceSets) {
        const std::string folder = dataFolder + set.folder + "/";
        // After a successful run the hidden names are gone, so a second run answers 0. A failed
        // rename is left out of the count and the loop goes on.
        if (platform::fs::exists(folder + set.hidden)
            && platform::fs::rename(folder + set.hidden, folder + set.visible) == platform::kNoErr)
            ++renamed;
    }
    return renamed;
}
