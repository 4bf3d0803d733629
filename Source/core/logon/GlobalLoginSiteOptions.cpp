/*
 * Answers the logon dialog's two site questions from the stored misc values, read afresh at each
 * call.
 */
#include "core/logon/GlobalLoginSiteOptions.h"

#include "core/records/MiscRec.h"
#include "core/settings/GlobalOptions.h"

GlobalLoginSiteOptions::GlobalLoginSiteOptions(GlobalOptions& options)
    : mOptions(options)
{
}

bool GlobalLoginSiteOptions::forceUsersToLogon() const
{
    MiscRec misc;
    mOptions.getMiscValues(misc);
    return misc.forceUsersToLogon != 0;
}

bool GlobalLoginSiteOptions::addUserFromLogonScreen() const
{
    MiscRec misc;
    mOptions.getMiscValues(misc);
    return misc.addUserFromLogonScreen != 0;
}

void GlobalLoginSiteOptions::allowTypedNamesAndNewUsers()
{
    MiscRec misc;
    // The record is saved whole, so it is filled first: the fields not set here go back as they
    // were read.
    mOptions.getMiscValues(misc);
    misc.forceUsersToLogon = 1;
    misc.addUserFromLogonScreen = 1;
    mOptions.saveMiscValues(misc);
}
