/*
 * Both functions fetch CurrentPrefs::instance() when called, so no reference to the preferences is
 * stored in them.
 */
#include "training/pickers/PrefStrings.h"

#include "core/settings/CurrentPrefs.h"

PrefStrings PrefStrings::currentUser()
{
    return {[](const std::string& key) { return CurrentPrefs::instance().stringValue(key); },
        [](const std::string& value, const std::string& key) { CurrentPrefs::instance().setStringValue(value, key); }};
}
