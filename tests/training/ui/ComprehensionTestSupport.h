#pragma once

#include <string>

namespace lumtest {

/// A story of count words, as the word counter counts them (a word before each blank).
std::string wordsOf(int count);
/// A quiz of five questions of four choices; the right answer of each is B.
std::string fiveQuestionQuiz();

/// Creates the custom option set (when missing) in the data folder and adds the user's
/// current options to it under the name; true when both worked. Kept apart from the tests
/// that include the reading window, whose options source shares its name with the option
/// sets' one.
bool addCurrentOptionsToSet(const std::string& optionName, const std::string& setName);

} // namespace lumtest
