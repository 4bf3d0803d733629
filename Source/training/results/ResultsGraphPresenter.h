#pragma once

#include "core/users/FilteredScoresList.h"
#include "training/results/ResultsGraphLayout.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The rules of the results graph window: one user's graphs, or those of a list of users
/// stepped through with Previous and Next (wrapping round at either end); the title, the
/// results drawn (the view filter, completed quizzes only) and the speed scale.
class ResultsGraphPresenter final {
public:
    /// Builds the results of a user for the graphs.
    using ListSource = std::function<std::shared_ptr<const FilteredScoresList>(const std::string& userName)>;

    /// Graphs for the edition (1 to 4), with the logged-on user's view filter.
    explicit ResultsGraphPresenter(int edition);
    ResultsGraphPresenter(int edition, ListSource source);

    /// One user's graphs; the list buttons are hidden.
    void initializeUser(const std::string& userName);
    /// The graphs of a list of users, starting with the first; the list buttons are shown.
    void initializeWithList(std::vector<std::string> userNames);
    /// Shows the user at the index of the list.
    void updateWithIndex(std::int32_t index);
    void previousUser();
    void nextUser();
    /// The filter was changed: the shown user's results are built again.
    void filterChanged();

    /// The index before and after one, wrapping round a list of count names.
    static std::int32_t previousIndex(std::int32_t index, std::int32_t count);
    static std::int32_t nextIndex(std::int32_t index, std::int32_t count);

    const std::string& title() const { return mTitle; }
    /// True in list mode: the filter, previous-user and next-user buttons are shown.
    bool listMode() const { return mListMode; }
    std::int32_t currentIndex() const { return m_currentIndex; }
    /// The results drawn, shared with the graph views until they are given the next.
    const std::shared_ptr<const FilteredScoresList>& list() const { return m_pFilteredScoresList; }
    std::int32_t highSpeed() const { return m_highSpeed; }
    const ResultsGraphLayout::Scale& scale() const { return mScale; }

private:
    void show(const std::string& userName);
    void initValues();

    int mEdition;
    ListSource mSource;
    bool mListMode = false;
    std::vector<std::string> m_pUserList;
    std::int32_t m_currentIndex = 0;
    std::string mUserName;
    std::string mTitle;
    std::shared_ptr<const FilteredScoresList> m_pFilteredScoresList;
    std::int32_t m_highSpeed = 0;
    ResultsGraphLayout::Scale mScale;
};
