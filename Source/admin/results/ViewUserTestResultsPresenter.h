#pragma once

#include "admin/results/ResultsUserChoice.h"

#include <string>
#include <vector>

/// The rules of the viewing chooser: one user's results, the base reading speeds of a class
/// or of every user, or the graphs of a class or of every user. The administrator is listed
/// among the users and counts as one of every user.
class ViewUserTestResultsPresenter final {
public:
    enum class ViewType { UserResults = 0, ClassReport = 1, AllUsersReport = 2, ClassGraphs = 3, AllUsersGraphs = 4 };

    /// What the View button leads to; Kind::None after a message or for an unknown row.
    struct Outcome {
        enum class Kind { None, UserResults, Report, Graphs };
        Kind kind = Kind::None;
        std::string userName; // UserResults
        std::string title; // Report
        std::vector<std::string> users; // Report and Graphs
    };

    /// Row 0, the users (the administrator among them) and the classes read afresh.
    void initialize();

    ResultsUserChoice& choice() { return mChoice; }
    const ResultsUserChoice& choice() const { return mChoice; }
    int viewType() const { return mViewType; }
    void chooseViewType(int row) { mViewType = row; }

    /// Checks what the row needs, telling the user what is missing, and answers the hand-over.
    Outcome viewTestResultsButton() const;

private:
    /// The selected class's members, or a message when there are no classes or none selected.
    bool selectedClassMembers(std::vector<std::string>& members, std::string& name) const;

    ResultsUserChoice mChoice;
    int mViewType = 0;
};
