#pragma once

#include "core/records/ScoreRec.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FilteredScoresList;

/// What the results report shows of one user: the base reading speed and goal speed labels,
/// and one line per result that passes the view filter.
struct ResultsReportContents {
    std::string brsText; // "250 Words/Minute" or "Undetermined"
    std::string goalText;
    std::vector<platform::MacRomanText> lines; // each ending in a carriage return
    bool graphsEnabled = false; // at least one line

    /// The whole report: the lines one after the other.
    platform::MacRomanText text() const;
};

/// The rules of the results report: its labels, the text of each result's line and how wide
/// the text view must be for the widest line.
class ResultsReport final {
public:
    ResultsReport() = delete;

    /// One result's line, Mac Roman, without its carriage return: speed, comprehension ("---"
    /// for a cancelled quiz, else right-aligned in three places), date and time of the
    /// logging, read mode (with the option set and option of a forced-speed test), story set
    /// and story name.
    static platform::MacRomanText resultLine(const ScoreRec& rec);
    /// The comprehension of a result: "%3d", or "---" for a cancelled quiz.
    static std::string comprehension(std::int32_t percent);
    /// The read mode of a result: "Self-Paced (Non-Flashing)", or the forced-speed test's
    /// option set and option.
    static platform::MacRomanText readMode(const ScoreRec& rec);
    /// "%d Words/Minute", or "Undetermined" for 0.
    static std::string speedText(std::int32_t wordsPerMinute);
    /// A score's time stamp as the whole seconds the date and time are formatted from; a
    /// negative or unknown stamp is 0, one past the last second the formats know the last.
    static std::uint32_t wholeSeconds(float seconds);

    /// The report of a filtered list, with the user's goal speed.
    static ResultsReportContents build(const FilteredScoresList& list, std::int32_t goalSpeed);
    /// The report of a user's results under the logged-on user's view filter.
    static ResultsReportContents forUser(const std::string& userName);
};
