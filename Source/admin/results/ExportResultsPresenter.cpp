/*
 * Runs the export in two steps. exportButton() fixes the list of users in mUsers and asks for a
 * file; fileChosen() then builds the text for those users and writes it. A selection changed in
 * between therefore has no effect, whereas the delimiter is read only when the text is built. The
 * single-user mode takes the logged-on user instead of mChoice and skips the folder and the ".txt"
 * rule.
 */
#include "admin/results/ExportResultsPresenter.h"

#include "admin/results/ResultsExportText.h"
#include "core/files/DataFolder.h"
#include "core/files/FileExtension.h"
#include "core/messages/DisplayKeys.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/users/LumAdmin.h"
#include "core/users/ScoresList.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"

ExportResultsPresenter::ExportResultsPresenter(bool singleUser)
    : mSingleUser(singleUser)
{
}

void ExportResultsPresenter::initialize()
{
    // With mUsers empty, fileChosen() does nothing until the export button has been pressed again.
    mUsers.clear();
    if (mSingleUser)
        return;
    mChoice.initialize(false);
    // Goes through the method so that the delimiter returns to ";" along with the type.
    chooseExportType(ExportType::SelectedUser);
}

void ExportResultsPresenter::chooseExportType(ExportType type)
{
    mExportType = type;
    mDelimiterRow = type == ExportType::UsersOfClass ? kTabRow : kSemicolonRow;
}

char ExportResultsPresenter::delimiter() const
{
    return mDelimiterRow == kTabRow ? ResultsExportText::kTab : ResultsExportText::kSemicolon;
}

std::vector<std::string> ExportResultsPresenter::usersToExport() const
{
    if (mSingleUser)
        return {LumAdmin::instance().userName()};
    switch (mExportType) {
    case ExportType::SelectedUser:
        if (const auto user = mChoice.selectedUserName())
            return {*user};
        return {};
    case ExportType::UsersOfClass:
        return mChoice.membersOfSelectedClass();
    case ExportType::AllUsers:
        return mChoice.userList();
    }
    return {};
}

std::string ExportResultsPresenter::startFolder()
{
    const std::string data = DataFolder::externalPath();
    const std::string saved = data + kSavedFolder + "/";
    if (platform::fs::isDirectory(saved) || platform::fs::createFolders(saved))
        return saved;
    return data;
}

// "results" becomes "results.txt" and "results.csv" becomes "results.csv.txt": the ending is
// added, not replaced.
std::string ExportResultsPresenter::withTxtExtension(const std::string& path)
{
    return hasFileExtension(path, "txt") ? path : path + ".txt";
}

ExportResultsPresenter::Outcome ExportResultsPresenter::exportButton()
{
    Outcome outcome;
    mUsers = usersToExport();
    if (mUsers.empty()) {
        LumAlert::errorMessage(ErrorKeys::kNoUsersToExportErr, 0, 1);
        return outcome;
    }
    outcome.kind = Outcome::Kind::ChooseFile;
    outcome.proposedName = kProposedName;
    if (!mSingleUser) {
        outcome.folder = startFolder();
        outcome.requireTxt = true;
    }
    return outcome;
}

// The outcome is Stay for a cancelled panel or when the users have no scores, and Close once a
// write has been tried, successful or not.
ExportResultsPresenter::Outcome ExportResultsPresenter::fileChosen(const std::optional<std::string>& path)
{
    Outcome outcome;
    if (!path || path->empty() || mUsers.empty())
        return outcome;
    platform::MacRomanText text;
    if (mSingleUser) {
        text = ResultsExportText::singleUserText(mUsers.front(), delimiter());
    } else {
        // All scores are counted here, before the export filter. Users whose scores are all
        // filtered out still pass, and their file holds only the header. The single user's branch
        // has no such check, so an empty score file also gives the header alone.
        std::int32_t scores = 0;
        for (const std::string& user : mUsers)
            scores += ScoresList(user).count();
        if (scores == 0) {
            LumAlert::errorMessage(ErrorKeys::kNoTestResultsToExportErr, 0, 1);
            return outcome;
        }
        text = ResultsExportText::usersText(mUsers, delimiter());
    }
    const std::string file = mSingleUser ? *path : withTxtExtension(*path);
    if (const std::int32_t err = platform::fs::writeFileAtomically(file, text.bytes()); err != 0)
        LumAlert::displayNSErrorCode(err);
    else // the administrator learns where the file went
        LumAlert::message(
            formatWithStrings(
                platform::StringTables::instance().text(DisplayKeys::kTable, DisplayKeys::kResultsExported), {file}),
            0, 1);
    outcome.kind = Outcome::Kind::Close;
    return outcome;
}
