#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Every message and question of the program, shown through the installed alert presenter.
/// Button types: 0 OK; 1 Yes, No; 2 Yes, No, Cancel; 3 Replace, Do Not Replace, Replace All.
/// Severities: 0 warning, 1 informational, 2 critical.
class LumAlert final {
public:
    LumAlert() = delete;

    /// Answers the position of the pressed button (1, 2 or 3) for types 1 to 3, and 0 for type 0.
    static int message(const std::string& text, int type, int severity);
    static int question(const std::string& text, int type) { return message(text, type, 1); }
    /// A question whose default button (the one Return presses) is the given answer (1 to 3),
    /// for questions whose safe answer is not the first, such as No.
    static int question(const std::string& text, int type, int defaultAnswer);
    /// An error by its text (the description a lower layer gave).
    static void displayNSError(const std::string& description);
    static void displayNSErrorCode(std::int32_t code);
    /// A fixed text for the file-system codes that have one; others fall back to the
    /// description of the alternate code.
    static void displayOSErr(std::int16_t err, std::int32_t alternateErr);
    /// The text displayOSErr shows for a code (exposed for tests and callers that compose).
    static std::string textForOSErr(std::int16_t err, std::int32_t alternateErr);
    static std::string textForErrorCode(std::int32_t code);

    // Hooks for places worth reporting while debugging; they show nothing.
    static void debugAlertCode(std::int32_t, std::int16_t) { }
    static void debugMessage(const std::string&) { }

    /// Convenience: the text of a key of the "Error" table.
    static std::string errorText(const std::string& key);
    /// Shows the "Error" table's text of a key.
    static int errorMessage(const std::string& key, int type, int severity);
    /// The same with the texts that fill the key's "%@" marks, in order.
    static int errorMessage(const std::string& key, int type, int severity, const std::vector<std::string>& values);

private:
    static int present(const std::string& text, int type, int severity, int defaultAnswer);
};

/// Replaces each "%@" of a format, in order, with the given texts.
std::string formatWithStrings(const std::string& format, std::initializer_list<std::string> values);
std::string formatWithStrings(const std::string& format, const std::vector<std::string>& values);
