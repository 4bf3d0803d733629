#pragma once

#include <span>
#include <string>

/// A built-in set that ships under a hidden name and takes its visible name at start-up once
/// speech is known to be there.
struct HiddenVoiceSet {
    const char* folder; // in the data folder
    const char* hidden; // the file's name as shipped
    const char* visible; // its name once speech is there
};

/// The voice option sets of "CustomOptions3" and the voice drill set of "Drills3".
std::span<const HiddenVoiceSet> hiddenVoiceSets();

/// Gives every hidden voice set that is present in the data folder (ending in "/") its
/// visible name, replacing a file of that name; a missing one is no error. Answers how many
/// were renamed.
int revealHiddenVoiceSets(const std::string& dataFolder);
