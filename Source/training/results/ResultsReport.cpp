/*
 * Turns one user's filtered results into the report's labels and text lines. forUser gathers the
 * list and the goal speed, and build formats them, calling resultLine for each result. Lines are
 * assembled as Mac Roman bytes, so names from the records are appended without conversion, and
 * text() joins them using the carriage returns that build has added.
 */
#include "training/results/ResultsReport.h"

#include "core/files/ObjUtils.h"
#include "core/users/FilteredScoresList.h"
#include "core/users/LumAdmin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr char kCarriageReturn[] = "\r";

} // namespace

platform::MacRomanText ResultsReportContents::text() const
{
    platform::MacRomanText all;
    for (const platform::MacRomanText& line : lines)
        all += line;
    return all;
}

std::uint32_t ResultsReport::wholeSeconds(float seconds)
{
    // A stamp from a damaged file must not reach an undefined conversion.
    if (!(seconds > 0))
        return 0;
    // This is 2 to the 32nd, the first value too large for the result; the largest float below it,
    // 4294967040, still fits.
    if (seconds >= 4294967296.0f)
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(seconds);
}

platform::MacRomanText ResultsReport::resultLine(const ScoreRec& rec)
{
    const std::uint32_t seconds = wholeSeconds(rec.seconds);
    std::string line = "Words/Min = " + std::to_string(rec.speedValue);
    line += "; Comprehension Score = " + comprehension(rec.percentComp) + "%";
    line += "; Date = " + ObjUtils::formatDateDT(seconds);
    line += "; Time = " + ObjUtils::formatTimeDT(seconds);
    // Numbers, dates and labels are ASCII, which Mac Roman shares.
    platform::MacRomanText macRoman(line + "; Read Mode = ");
    macRoman += readMode(rec);
    macRoman += platform::MacRomanText("; Story Set = ") + rec.setName.text();
    macRoman += platform::MacRomanText("; Story Name = ") + rec.name.text();
    return macRoman;
}

std::string ResultsReport::comprehension(std::int32_t percent)
{
    // Exactly -1 marks a cancelled quiz. Other values are padded to three places, so 7 gets two
    // leading spaces and 100 none, and even the longest 32-bit number fits the buffer.
    if (percent == -1)
        return "---";
    char text[16];
    std::snprintf(text, sizeof text, "%3d", static_cast<int>(percent));
    return text;
}

platform::MacRomanText ResultsReport::readMode(const ScoreRec& rec)
{
    // Any nonzero value counts as self-paced; the option set and option are read for forced-speed
    // results alone.
    if (rec.normalMode != 0)
        return platform::MacRomanText("Self-Paced (Non-Flashing)");
    platform::MacRomanText mode("Paced Flashing (Option Set => ");
    mode += rec.preSetOptionSet.text();
    mode += platform::MacRomanText(") (Option => ") + rec.preSetOption.text();
    mode += platform::MacRomanText(")");
    return mode;
}

std::string ResultsReport::speedText(std::int32_t wordsPerMinute)
{
    return wordsPerMinute == 0 ? std::string("Undetermined") : std::to_string(wordsPerMinute) + " Words/Minute";
}

ResultsReportContents ResultsReport::build(const FilteredScoresList& list, std::int32_t goalSpeed)
{
    ResultsReportContents report;
    report.graphsEnabled = list.count() > 0;
    report.brsText = speedText(list.getCurrentUserBRS());
    report.goalText = speedText(goalSpeed);
    for (const ScoreRec& rec : list.list())
        report.lines.push_back(resultLine(rec) + platform::MacRomanText(kCarriageReturn));
    return report;
}

ResultsReportContents ResultsReport::forUser(const std::string& userName)
{
    // The list can be local because build copies what it needs into the report's own texts.
    const FilteredScoresList list(FilteredScoresList::kViewFilter, userName);
    return build(list, LumAdmin::getGoalSpeedFromUser(userName));
}
