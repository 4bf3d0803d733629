#pragma once

#include "admin/results/ResultsUserChoice.h"

#include <optional>
#include <string>

/// The rules of the clearing chooser: the results of one user (in the one-user dialog), of
/// every member of a class, or of every user, the administrator included, each of the last
/// two after a question.
class ClearUserTestResultsPresenter final {
public:
    enum class ClearType { SelectedUser = 0, UsersOfClass = 1, AllUsers = 2 };

    /// Row 0, the users (the administrator among them) and the classes read afresh.
    void initialize();

    ResultsUserChoice& choice() { return mChoice; }
    const ResultsUserChoice& choice() const { return mChoice; }
    ClearType clearType() const { return mClearType; }
    void chooseClearType(ClearType type) { mClearType = type; }

    /// Clears what the row names after its question; answers the user whose one-user dialog
    /// opens for row 0, nothing otherwise.
    std::optional<std::string> clearTestResultsButton();

private:
    ResultsUserChoice mChoice;
    ClearType mClearType = ClearType::SelectedUser;
};
