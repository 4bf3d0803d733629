#pragma once

#include "core/records/ScoreRec.h"
#include "platform/text/MacRomanText.h"

#include <string>
#include <vector>

/// The results text a spreadsheet reads: Mac Roman, every line ending in a carriage return,
/// fields separated by the delimiter (";" or a tab). A header line names the columns; then
/// one line per score, in the administrator's export led by the user's name.
///
/// Names come from users and set authors, so they are written safe: a name holding the
/// delimiter, a quote or a line end is quoted (its quotes doubled), and one that a
/// spreadsheet would take for a formula (leading "=", "+", "-" or "@") gets an apostrophe
/// first. The program's own fields (speed, comprehension, date, time) are written as they are;
/// comprehension and read mode read as the results report shows them.
class ResultsExportText final {
public:
    ResultsExportText() = delete;

    static constexpr char kSemicolon = ';';
    static constexpr char kTab = '\t';

    /// The header line; withUserName for the administrator's export.
    static platform::MacRomanText header(bool withUserName, char delimiter);
    /// One score's line; userName (UTF-8) leads it when given, else the line starts with the speed.
    static platform::MacRomanText scoreLine(const std::string* userName, const ScoreRec& rec, char delimiter);
    /// A name as it goes into a field.
    static platform::MacRomanText safeField(const platform::MacRomanText& field, char delimiter);

    /// The administrator's export of the users, in order, each with the scores their export
    /// filter (of the logged-on user) leaves; the header alone when it leaves none.
    static platform::MacRomanText usersText(const std::vector<std::string>& userNames, char delimiter);
    /// The single user's export: the header without user names, then the user's scores.
    static platform::MacRomanText singleUserText(const std::string& userName, char delimiter);
};
