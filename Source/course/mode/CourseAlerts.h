#pragma once

#include <string>

/// How course mode speaks to the user: its messages have one OK button and are informational,
/// its questions are Yes/No.
namespace CourseAlerts {

/// Shows the text as a message.
void tellText(const std::string& text);
/// Shows the text of the "Error" table's key as a message.
void tell(const char* errorKey);
/// Asks the text; true on Yes.
bool ask(const std::string& text);
/// Asks the text of the "Error" table's key; true on Yes.
bool ask(const char* errorKey);
/// Asks the text of the "Error" table's key with No as the button Return presses; true on Yes.
bool askDefaultNo(const char* errorKey);

} // namespace CourseAlerts
