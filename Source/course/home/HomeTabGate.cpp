/*
 * Decides whether a home window tab opens for a user and which message key explains a refusal.
 */
#include "course/home/HomeTabGate.h"

#include "core/control/Edition.h"
#include "core/messages/ErrorKeys.h"
#include "core/records/MiscRec.h"

HomeTabGate::Answer HomeTabGate::check(const std::string& label, int edition, bool isAdmin, const MiscRec& site)
{
    // Comes before the label tests, so the site's lockouts apply neither to administrators nor to
    // the single-user edition.
    if (Edition::isSingleUser(edition) || isAdmin)
        return Answer::Allowed;
    if (label == kAdmin)
        return Answer::AdminOnly;
    if (label == kMenuMode && site.lockoutMenuMode != 0)
        return Answer::LockedOut;
    if (label == kReadingMode && site.lockoutExpertMode != 0)
        return Answer::LockedOut;
    // Course Mode and any label not tested above end here.
    return Answer::Allowed;
}

const char* HomeTabGate::messageKey(Answer answer)
{
    switch (answer) {
    case Answer::LockedOut:
        return ErrorKeys::kAdminLockedAccess;
    case Answer::AdminOnly:
        return ErrorKeys::kAdminOnlyAccess;
    case Answer::Allowed:
        break;
    }
    return nullptr;
}
