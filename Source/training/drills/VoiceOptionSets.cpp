/*
 * Recognises voice sets by exact name, but looks for the standard set without regard to letter
 * case.
 */
#include "training/drills/VoiceOptionSets.h"

#include "core/lists/LumStringList.h"

bool VoiceOptionSets::isVoiceOptionSet(const std::string& optionSetName)
{
    return optionSetName == kStandardVoiceOptions || optionSetName == kFluencyVoiceDrillOptions;
}

int VoiceOptionSets::offeredFirst(const std::vector<std::string>& optionSetNames)
{
    // {"# Fluency Voice Drill Options", "# standard options"} gives 1.
    for (std::size_t i = 0; i < optionSetNames.size(); ++i)
        if (LumStringList::equalIgnoringCase(optionSetNames[i], kStandardOptions))
            return static_cast<int>(i);
    return optionSetNames.empty() ? -1 : 0;
}
