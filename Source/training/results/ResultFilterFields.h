#pragma once

#include <string>

/// What the result filter dialog shows: the row of the radio group, the always-match switch,
/// the self-paced group (four switches, three number fields with their end labels, the
/// partial-name switch and field) and the forced-speed group (a switch, the partial-name
/// switch and field). Texts are UTF-8.
struct ResultFilterFields {
    enum Row { kNoRow = -1, kAllResults = 0, kSelfPaced = 1, kForcedSpeed = 2 };

    int row = kNoRow;
    bool rowsEnabled = true;
    bool alwaysMatchBRS = false;

    bool selfPacedShown = false;
    bool selfPacedEnabled = true; // the group's switches and labels
    bool excludeRepeatedCanceledTests = false;
    bool excludeLowSpeeds = false;
    bool excludeHighSpeeds = false;
    bool requireScorePercent = false;
    std::string lowWordsPerMinute;
    std::string highWordsPerMinute;
    std::string requiredPercent;
    bool lowWordsPerMinuteEnabled = true;
    bool highWordsPerMinuteEnabled = true;
    bool requiredPercentEnabled = true;
    bool partialNameSP = false;
    std::string partialNameSPText;
    bool partialNameSPEnabled = true;

    bool forcedSpeedShown = false;
    bool excludeResultsFS = false;
    bool partialNameFS = false;
    std::string partialNameFSText;
    bool partialNameFSEnabled = true;

    bool operator==(const ResultFilterFields&) const = default;
};
