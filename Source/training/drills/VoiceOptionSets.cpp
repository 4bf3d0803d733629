#include "training/drills/VoiceOptionSets.h"

bool VoiceOptionSets::isVoiceOptionSet(const std::string& optionSetName)
{
    return optionSetName == kStandardVoiceOptions || optionSetName == kFluencyVoiceDrillOptions;
}
