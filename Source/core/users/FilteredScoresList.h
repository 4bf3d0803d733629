#pragma once

#include "core/records/BrsRec.h"
#include "core/records/FilterRec.h"
#include "core/records/ScoreRec.h"

#include <cstdint>
#include <string>
#include <vector>

/// A filtered copy of one user's test results, oldest first, for the results views, graphs
/// and exports. Built once from the score file as it is at creation; it never changes.
class FilteredScoresList final {
public:
    enum FilterType : std::int32_t {
        kViewFilter = 1, // results views: the view filter
        kExportFilter = 2, // results exports: the export filter
        kGraphFilter = 4, // result graphs: the view filter, completed quizzes only (any view option)
        // any other type: every result
    };

    /// Filters the user's results by the logged-on user's filter of the type (FilterOptions).
    FilteredScoresList(std::int32_t filterType, const std::string& userName);

    std::int32_t count() const;
    /// The result at the index, owned by the list; nullptr for an index outside it.
    const ScoreRec* getScoreAtIndex(std::int32_t index) const;
    /// The user's base reading speed under the site's rule, as it was when the list was made.
    std::int32_t getCurrentUserBRS() const { return m_BRS; }
    /// True when a listed result is of this story of this set.
    bool isValidStory(const std::string& storyName, const std::string& setName) const;
    const std::vector<ScoreRec>& list() const { return m_pList; }

    /// The results that a filter of the type lists, given the filter and its rule:
    /// viewOption 1 lists every result, 2 the self-paced ones that pass createSelfPacedResults,
    /// 3 the forced-speed ones that pass createForcedSpeedResults, any other nothing. A type
    /// other than 1, 2 and 4 lists every result; type 4 never lists a cancelled quiz, under
    /// any view option.
    static std::vector<ScoreRec> applyFilter(
        const std::vector<ScoreRec>& scores, std::int32_t filterType, const BrsRec& rule, const FilterRec& filter);
    /// Self-paced results under the filter's rule: with the repeat switch on, only the first
    /// take of each story of a set (among those whose name passes the partial name, of any
    /// kind) and no cancelled quiz; always within each limit whose switch is on.
    static std::vector<ScoreRec> createSelfPacedResults(
        const std::vector<ScoreRec>& scores, const BrsRec& rule, const FilterRec& filter);
    /// Forced-speed results whose names pass the partial name; with excludeRepeatedCanceledFS
    /// on, only the first take of each story of a set. Cancelled quizzes stay.
    static std::vector<ScoreRec> createForcedSpeedResults(const std::vector<ScoreRec>& scores, const FilterRec& filter);

private:
    std::vector<ScoreRec> m_pList;
    std::int32_t m_BRS = 0;
};
