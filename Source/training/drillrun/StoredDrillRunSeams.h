#pragma once

#include "training/drillrun/DrillRunSeams.h"

/// The drill runner's seams that the user's records and the stores answer: the speeds, the
/// manual-speed preferences, drill texts and image lists, preset options, alerts and the
/// goal dialog's notification. What shows a dialog or runs the paced runner is left to the
/// program's windows (the drill commands, course mode) or to a test.
class StoredDrillRunSeams : public DrillRunSeams {
public:
    std::int32_t brs() override;
    std::int32_t goal() override;
    OverridePrefs overridePrefs() override;
    std::optional<std::string> drillText(const std::string& setName, const std::string& textName) override;
    bool isImageList(const std::string& setName, const std::string& textName) override;
    std::optional<OptRec> presetOptions(const std::string& setName, const std::string& optionName) override;
    int alert(const std::string& text, int type) override;
    void postSetGoal() override;
};
