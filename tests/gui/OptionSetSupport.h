#pragma once

#include <string>

namespace lumtest {

/// Creates the custom option set (when missing) in the data folder and adds the user's
/// current options to it under the name; true when both worked. Kept apart from the tests
/// that include the reading window, whose options source shares its name with the option
/// sets' one.
bool addCurrentOptionsToSet(const std::string& optionName, const std::string& setName);

} // namespace lumtest
