#include "admin/results/ResultsExportText.h"

#include "core/files/ObjUtils.h"
#include "core/users/FilteredScoresList.h"
#include "platform/text/MacRoman.h"
#include "training/results/ResultsReport.h"

namespace {

constexpr char kCarriageReturn = '\r';
constexpr std::size_t kMaxUserNameBytes = 254;

std::string joined(std::initializer_list<std::string_view> fields, char delimiter)
{
    std::string line;
    bool first = true;
    for (std::string_view field : fields) {
        if (!first)
            line += delimiter;
        line += field;
        first = false;
    }
    line += kCarriageReturn;
    return line;
}

// The user's name as the file holds it: Mac Roman, at most 254 bytes.
std::string userField(const std::string& utf8)
{
    std::string name = platform::utf8ToMacRomanLossy(utf8).bytes();
    if (name.size() > kMaxUserNameBytes)
        name.resize(kMaxUserNameBytes);
    return name;
}

} // namespace

std::string ResultsExportText::header(bool withUserName, char delimiter)
{
    if (withUserName)
        return joined(
            {"User Name", "Words/Min", "Comprehension Score", "Date", "Time", "Read Mode", "Story Set", "Story Name"},
            delimiter);
    return joined(
        {"Words/Min", "Comprehension Score", "Date", "Time", "Read Mode", "Story Set", "Story Name"}, delimiter);
}

std::string ResultsExportText::safeField(std::string_view field, char delimiter)
{
    std::string out;
    if (!field.empty()
        && (field.front() == '=' || field.front() == '+' || field.front() == '-' || field.front() == '@'))
        out += '\'';
    out += field;
    if (out.find_first_of(std::string {delimiter, '"', '\r', '\n'}) == std::string::npos)
        return out;
    std::string quoted = "\"";
    for (char c : out) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string ResultsExportText::scoreLine(const std::string* userName, const ScoreRec& rec, char delimiter)
{
    const std::uint32_t seconds = ResultsReport::wholeSeconds(rec.seconds);
    const std::string speed = std::to_string(rec.speedValue);
    const std::string percent = ResultsReport::comprehension(rec.percentComp);
    const std::string date = ObjUtils::formatDateDT(seconds);
    const std::string time = ObjUtils::formatTimeDT(seconds);
    const std::string mode = safeField(ResultsReport::readMode(rec).bytes(), delimiter);
    const std::string set = safeField(rec.setName.text().bytes(), delimiter);
    const std::string story = safeField(rec.name.text().bytes(), delimiter);
    std::string line;
    if (userName) {
        line = safeField(userField(*userName), delimiter);
        line += delimiter;
    }
    return line + joined({speed, percent, date, time, mode, set, story}, delimiter);
}

std::string ResultsExportText::usersText(const std::vector<std::string>& userNames, char delimiter)
{
    std::string text = header(true, delimiter);
    for (const std::string& user : userNames) {
        const FilteredScoresList list(FilteredScoresList::kExportFilter, user);
        for (const ScoreRec& rec : list.list())
            text += scoreLine(&user, rec, delimiter);
    }
    return text;
}

std::string ResultsExportText::singleUserText(const std::string& userName, char delimiter)
{
    std::string text = header(false, delimiter);
    const FilteredScoresList list(FilteredScoresList::kExportFilter, userName);
    for (const ScoreRec& rec : list.list())
        text += scoreLine(nullptr, rec, delimiter);
    return text;
}
