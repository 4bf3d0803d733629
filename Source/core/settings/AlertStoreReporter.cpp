/*
 * Looks up the text of an error key, fills in the arguments and shows the result through one
 * shared reporter.
 */
#include "core/settings/AlertStoreReporter.h"

#include "core/messages/LumAlert.h"

AlertStoreReporter& AlertStoreReporter::instance()
{
    static auto* reporter = new AlertStoreReporter; // lives for the whole run
    return *reporter;
}

void AlertStoreReporter::report(const std::string& errorKey, const std::vector<std::string>& arguments)
{
    LumAlert::message(formatWithStrings(LumAlert::errorText(errorKey), arguments), 0, 0);
}
