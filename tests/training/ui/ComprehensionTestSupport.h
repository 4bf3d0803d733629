#pragma once

#include <string>

namespace lumtest {

class TempDataFolder;

/// A story of count words, as the word counter counts them (a word before each blank).
std::string wordsOf(int count);
/// A quiz of five questions of four choices; the right answer of each is B.
std::string fiveQuestionQuiz();

/// Creates the custom option set (when missing) in the data folder and adds the user's
/// current options to it under the name; true when both worked. Kept apart from the tests
/// that include the reading window, whose options source shares its name with the option
/// sets' one.
bool addCurrentOptionsToSet(const std::string& optionName, const std::string& setName);

/// Makes "Ann" the current user with her own preferences, whose current options are a window
/// of 700 by 480 showing one word at a time, centred: the layout the paced screens' tests
/// measure. False when her preferences did not load.
bool signInAnnShowingOneWord();
/// Lays out a data folder for the drills' tests: the source string tables, a dated clock (a
/// base speed needs a dated score), the folders of users, option sets, drills, tests and drill
/// texts, Ann signed in showing one word, her options kept as "One Word" in the option set.
/// False when a step failed.
bool layOutDrillDataFolder(TempDataFolder& data, const std::string& optionSet);

} // namespace lumtest
