/*
 * Looks the set up by name first and creates it only on a negative index, so repeated calls add to
 * one set.
 */
#include "OptionSetSupport.h"

#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsSets.h"

namespace lumtest {

bool addCurrentOptionsToSet(const std::string& optionName, const std::string& setName)
{
    CustomOptionsFiles& files = CustomOptionsFiles::instance();
    if (CustomOptionsSets(files.setsFolder()).indexOfEqualString(setName) < 0 && !files.createOptionsSet(setName))
        return false;
    return files.addOption(optionName, setName);
}

} // namespace lumtest
