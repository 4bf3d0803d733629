/*
 * Answers the drill runner's questions from the program's shared stores: the speeds, the
 * preferences, the drill texts and the custom option sets. Each method passes its call straight
 * on, and nothing is cached here between calls.
 */
#include "training/drillrun/StoredDrillRunSeams.h"

#include "core/files/ObjUtils.h"
#include "core/messages/LumAlert.h"
#include "core/messages/NotificationNames.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/settings/CurrentPrefs.h"
#include "core/users/LumAdmin.h"
#include "platform/events/NotificationCenter.h"
#include "training/drilltexts/DrillFiles.h"

std::int32_t StoredDrillRunSeams::brs()
{
    return LumAdmin::instance().getCurrentBRS();
}

std::int32_t StoredDrillRunSeams::goal()
{
    return LumAdmin::instance().getGoalSpeed();
}

OverridePrefs StoredDrillRunSeams::overridePrefs()
{
    return OverridePrefs::read(CurrentPrefs::instance());
}

std::optional<std::string> StoredDrillRunSeams::drillText(const std::string& setName, const std::string& textName)
{
    // The file extension is added here, so callers pass the bare text name, as they do to
    // isImageList.
    return DrillFiles::getDrillTextBySetName(setName, textName + DrillFiles::kTextExtension);
}

bool StoredDrillRunSeams::isImageList(const std::string& setName, const std::string& textName)
{
    return ObjUtils::isGraphicsFileFromSet(setName, textName);
}

std::optional<OptRec> StoredDrillRunSeams::presetOptions(const std::string& setName, const std::string& optionName)
{
    OptionFileRec option;
    // A preset that cannot be fetched comes back as nullopt rather than as default options, so the
    // caller can tell the two apart.
    if (!CustomOptionsFiles::instance().getOptions(option, setName, optionName))
        return std::nullopt;
    return option.options;
}

int StoredDrillRunSeams::alert(const std::string& text, int type)
{
    return LumAlert::question(text, type);
}

void StoredDrillRunSeams::postSetGoal()
{
    platform::NotificationCenter::instance().post(NotificationNames::kSetGoalSpeed);
}
