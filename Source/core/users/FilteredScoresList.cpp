/*
 * Copies one user's scores and keeps those that a filter lets through. The constructor reads them
 * through ScoresList, fetches the rule and filter for the type from FilterOptions, and hands
 * everything to applyFilter, which picks the self-paced or forced-speed selection by viewOption.
 * These static functions work from their arguments alone, and they count on the scores being
 * oldest first, since the first take met is the one kept.
 */
#include "core/users/FilteredScoresList.h"

#include "core/settings/FilterOptions.h"
#include "core/users/ScoresList.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Compares bytes, so case matters; an empty part is found in every name and filters nothing out.
bool containsPart(const ScoreRec& rec, const MacRomanField<256>& part)
{
    return rec.name.text().bytes().find(part.text().bytes()) != std::string::npos;
}

bool alreadyListed(const std::vector<ScoreRec>& list, const ScoreRec& rec)
{
    return std::any_of(
        list.begin(), list.end(), [&](const ScoreRec& listed) { return ScoresList::compTest(listed, rec); });
}

} // namespace

FilteredScoresList::FilteredScoresList(std::int32_t filterType, const std::string& userName)
{
    const ScoresList scores(userName);
    // Taken before the early return and from the unfiltered scores, so it does not depend on the
    // filter.
    m_BRS = scores.getCurrentUserBRS();
    if (scores.count() == 0)
        return;
    BrsRec rule;
    FilterRec filter;
    FilterOptions& options = FilterOptions::instance();
    switch (filterType) {
    case kViewFilter:
    case kGraphFilter:
        options.getViewSelfPacedValues(rule);
        options.getViewFilterValues(filter);
        break;
    case kExportFilter:
        options.getExportSelfPacedValues(rule);
        options.getExportFilterValues(filter);
        break;
    // Option 1 needs neither limits nor names, so the rule can stay as constructed.
    default:
        filter.viewOption = 1;
        break;
    }
    m_pList = applyFilter(scores.scores(), filterType, rule, filter);
}

std::int32_t FilteredScoresList::count() const
{
    return static_cast<std::int32_t>(m_pList.size());
}

const ScoreRec* FilteredScoresList::getScoreAtIndex(std::int32_t index) const
{
    return index >= 0 && index < count() ? &m_pList[static_cast<std::size_t>(index)] : nullptr;
}

bool FilteredScoresList::isValidStory(const std::string& storyName, const std::string& setName) const
{
    // Both names are brought into the form the records store before the exact comparison.
    const platform::MacRomanText story = ScoreRec::fieldForm(storyName);
    const platform::MacRomanText set = ScoreRec::fieldForm(setName);
    return std::any_of(m_pList.begin(), m_pList.end(),
        [&](const ScoreRec& rec) { return story == rec.name.text() && set == rec.setName.text(); });
}

std::vector<ScoreRec> FilteredScoresList::applyFilter(
    const std::vector<ScoreRec>& scores, std::int32_t filterType, const BrsRec& rule, const FilterRec& filter)
{
    // A type outside the three ignores the filter's option: type 7 with viewOption 2 still lists
    // every result.
    const bool known = filterType == kViewFilter || filterType == kExportFilter || filterType == kGraphFilter;
    std::vector<ScoreRec> out;
    switch (known ? filter.viewOption : 1) {
    case 1:
        out = scores;
        break;
    case 2:
        out = createSelfPacedResults(scores, rule, filter);
        break;
    case 3:
        out = createForcedSpeedResults(scores, filter);
        break;
    default:
        break;
    }
    // Graphs leave out cancelled quizzes whatever the view option, not only for "all tests":
    // a cancelled quiz has no comprehension score, so it has no point on a graph, and left in
    // under options 2 and 3 it would be drawn at -1 percent. The views (type 1) keep them.
    if (filterType == kGraphFilter)
        std::erase_if(out, [](const ScoreRec& rec) { return rec.percentComp == -1; });
    return out;
}

std::vector<ScoreRec> FilteredScoresList::createSelfPacedResults(
    const std::vector<ScoreRec>& scores, const BrsRec& rule, const FilterRec& filter)
{
    std::vector<ScoreRec> out;
    for (const ScoreRec& rec : scores) {
        // Only records already in out can hide a later one, so a take whose name fails the partial
        // name hides nothing. A first take removed by the limits below still hides its repeats:
        // with lowSpeed 150, takes at 100 and then 250 leave neither in the list.
        if (rule.bExcludeRepeatCancelled != 0 && alreadyListed(out, rec))
            continue;
        if (filter.bUsePartialNameSP != 0 && !containsPart(rec, filter.partialNameSP))
            continue;
        out.push_back(rec);
    }
    // Forced-speed first takes were kept above so that they hide later self-paced repeats.
    std::erase_if(out, [&](const ScoreRec& rec) {
        // As unsigned values, a cancelled quiz's -1 becomes 4294967295, which is not below any
        // requiredPercent. Such a quiz is therefore dropped by the separate test for -1, and only
        // with the repeat switch on.
        const auto speed = static_cast<std::uint32_t>(rec.speedValue);
        const auto percent = static_cast<std::uint32_t>(rec.percentComp);
        return (rule.bExcludeLowSpeed != 0 && speed < rule.lowSpeed)
            || (rule.bExcludeHighSpeed != 0 && speed > rule.highSpeed)
            || (rule.bRequirePercent != 0 && percent < rule.requiredPercent)
            || (rule.bExcludeRepeatCancelled != 0 && rec.percentComp == -1) || rec.normalMode == 0;
    });
    return out;
}

std::vector<ScoreRec> FilteredScoresList::createForcedSpeedResults(
    const std::vector<ScoreRec>& scores, const FilterRec& filter)
{
    std::vector<ScoreRec> out;
    for (const ScoreRec& rec : scores) {
        // Here out holds forced-speed results only, so an earlier self-paced take does not hide a
        // forced-speed one, unlike the reverse case in createSelfPacedResults.
        if (filter.excludeRepeatedCanceledFS != 0 && alreadyListed(out, rec))
            continue;
        // No limit on speed or percent applies here, so a quiz with percentComp -1 is kept; for
        // graphs, applyFilter removes it afterwards.
        if (rec.normalMode == 0 && (filter.bUsePartialNameFS == 0 || containsPart(rec, filter.partialNameFS)))
            out.push_back(rec);
    }
    return out;
}
