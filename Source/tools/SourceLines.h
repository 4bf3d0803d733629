#pragma once

#include <string>
#include <vector>

/// The lines of a readable content source that carry something: trimmed, numbered from 1,
/// without blank lines and without comment lines (those that begin with "#").
struct SourceLine {
    int number = 0;
    std::string text;
};

std::vector<SourceLine> sourceLines(const std::string& source);

/// The text without blanks, tabs and line ends at either side.
std::string trimmed(const std::string& text);
/// "key = value": both trimmed; false without "=" or with an empty key.
bool splitKeyValue(const std::string& line, std::string& key, std::string& value);
/// The text cut at every "|", each part trimmed.
std::vector<std::string> splitFields(const std::string& text);
/// The words of a text, split at blanks.
std::vector<std::string> splitWords(const std::string& text);
/// A whole number written in decimal, nothing else.
bool parseInteger(const std::string& text, long long& value);
/// A decimal number such as "1.5" or "2", nothing else.
bool parseDecimal(const std::string& text, double& value);
