/*
 * Builds the export as one text: the header first, then the scores that FilteredScoresList leaves
 * for each user, one line per score. header() and scoreLine() must keep the same columns in the
 * same order, eight with the user name and seven without. Names pass through safeField() before
 * they are joined, because joined() puts the delimiter between fields without looking at their
 * content.
 */
#include "admin/results/ResultsExportText.h"

#include "core/files/ObjUtils.h"
#include "core/users/FilteredScoresList.h"
#include "platform/text/MacRoman.h"
#include "training/results/ResultsReport.h"

namespace {

constexpr char kCarriageReturn = '\r';
constexpr std::size_t kMaxUserNameBytes = 254;

// The program's own fields (numbers, dates, column names) are ASCII, the same bytes in Mac Roman.
platform::MacRomanText ascii(std::string_view text)
{
    return platform::MacRomanText(text);
}

platform::MacRomanText ascii(char c)
{
    return platform::MacRomanText(std::string(1, c));
}

// Three fields get two delimiters and a closing carriage return. An empty field still gets its
// delimiter, so later columns do not shift.
platform::MacRomanText joined(std::initializer_list<platform::MacRomanText> fields, char delimiter)
{
    platform::MacRomanText line;
    bool first = true;
    for (const platform::MacRomanText& field : fields) {
        if (!first)
            line += ascii(delimiter);
        line += field;
        first = false;
    }
    line += ascii(kCarriageReturn);
    return line;
}

// The user's name as the file holds it: Mac Roman, at most 254 bytes.
platform::MacRomanText userField(const std::string& utf8)
{
    // The cut comes before safeField() adds its marks, so a closing quote cannot be lost to the
    // limit.
    return platform::utf8ToMacRomanLossy(utf8).cut(kMaxUserNameBytes);
}

} // namespace

platform::MacRomanText ResultsExportText::header(bool withUserName, char delimiter)
{
    if (withUserName)
        return joined({ascii("User Name"), ascii("Words/Min"), ascii("Comprehension Score"), ascii("Date"),
                          ascii("Time"), ascii("Read Mode"), ascii("Story Set"), ascii("Story Name")},
            delimiter);
    return joined({ascii("Words/Min"), ascii("Comprehension Score"), ascii("Date"), ascii("Time"), ascii("Read Mode"),
                      ascii("Story Set"), ascii("Story Name")},
        delimiter);
}

// Works on a name in two passes, the formula mark first and the quoting second, so the apostrophe
// ends up inside the quotes. With ";" as delimiter, =A;"B" becomes '=A;"B" and then "'=A;""B""".
// An empty name stays empty.
platform::MacRomanText ResultsExportText::safeField(const platform::MacRomanText& text, char delimiter)
{
    const std::string_view field = text.bytes();
    std::string out;
    if (!field.empty()
        && (field.front() == '=' || field.front() == '+' || field.front() == '-' || field.front() == '@'))
        out += '\'';
    out += field;
    // Only the delimiter in use counts: a name with ";" is left unquoted in a tab export.
    if (out.find_first_of(std::string {delimiter, '"', '\r', '\n'}) == std::string::npos)
        return platform::MacRomanText(std::move(out));
    std::string quoted = "\"";
    for (char c : out) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return platform::MacRomanText(std::move(quoted));
}

platform::MacRomanText ResultsExportText::scoreLine(const std::string* userName, const ScoreRec& rec, char delimiter)
{
    // Date and time are both made from this one value, so they describe the same second.
    const std::uint32_t seconds = ResultsReport::wholeSeconds(rec.seconds);
    const platform::MacRomanText speed = ascii(std::to_string(rec.speedValue));
    const platform::MacRomanText percent = ascii(ResultsReport::comprehension(rec.percentComp));
    const platform::MacRomanText date = ascii(ObjUtils::formatDateDT(seconds));
    const platform::MacRomanText time = ascii(ObjUtils::formatTimeDT(seconds));
    const platform::MacRomanText mode = safeField(ResultsReport::readMode(rec), delimiter);
    const platform::MacRomanText set = safeField(rec.setName.text(), delimiter);
    const platform::MacRomanText story = safeField(rec.name.text(), delimiter);
    platform::MacRomanText line;
    // The name brings its own delimiter because the part joined below starts with the speed.
    if (userName)
        line = safeField(userField(*userName), delimiter) + ascii(delimiter);
    return line + joined({speed, percent, date, time, mode, set, story}, delimiter);
}

platform::MacRomanText ResultsExportText::usersText(const std::vector<std::string>& userNames, char delimiter)
{
    platform::MacRomanText text = header(true, delimiter);
    for (const std::string& user : userNames) {
        // A user with no score left by the filter adds no line at all.
        const FilteredScoresList list(FilteredScoresList::kExportFilter, user);
        for (const ScoreRec& rec : list.list())
            text += scoreLine(&user, rec, delimiter);
    }
    return text;
}

platform::MacRomanText ResultsExportText::singleUserText(const std::string& userName, char delimiter)
{
    platform::MacRomanText text = header(false, delimiter);
    const FilteredScoresList list(FilteredScoresList::kExportFilter, userName);
    for (const ScoreRec& rec : list.list())
        text += scoreLine(nullptr, rec, delimiter);
    return text;
}
