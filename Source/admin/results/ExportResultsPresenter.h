#pragma once

#include "admin/results/ResultsUserChoice.h"

#include <optional>
#include <string>
#include <vector>

/// The rules of the results export: in the administrator's dialog the selected user, the
/// members of the selected class or every user (the administrator left out); in the
/// single-user edition the user logged on. The delimiter is a choice of the dialog (";" or a
/// tab); the administrator's choice of what to export presets it (a tab for a class, ";"
/// otherwise). The export filter of the user logged on decides which scores are written.
class ExportResultsPresenter final {
public:
    enum class ExportType { SelectedUser = 0, UsersOfClass = 1, AllUsers = 2 };
    enum DelimiterRow { kSemicolonRow = 0, kTabRow = 1 };

    /// What a button leads to: the dialog stays open, asks for the file, or closes.
    struct Outcome {
        enum class Kind { Stay, ChooseFile, Close };
        Kind kind = Kind::Stay;
        std::string folder; // ChooseFile: where the save panel starts; empty for anywhere
        std::string proposedName; // ChooseFile
        bool requireTxt = false; // ChooseFile: the file must end in ".txt"
    };

    static constexpr const char* kProposedName = "Untitled.txt";
    static constexpr const char* kSavedFolder = "Saved";

    /// singleUser: the single-user edition's export of the user logged on.
    explicit ExportResultsPresenter(bool singleUser);

    /// The administrator's dialog: the first kind, the users and classes read afresh. The
    /// single user's dialog keeps its delimiter from the last run.
    void initialize();

    bool singleUser() const { return mSingleUser; }
    ResultsUserChoice& choice() { return mChoice; }
    const ResultsUserChoice& choice() const { return mChoice; }
    ExportType exportType() const { return mExportType; }
    /// Chooses what to export and presets the delimiter for it.
    void chooseExportType(ExportType type);
    int delimiterRow() const { return mDelimiterRow; }
    void chooseDelimiter(int row) { mDelimiterRow = row == kTabRow ? kTabRow : kSemicolonRow; }
    char delimiter() const;

    /// The users the export would write, in order (empty when nothing is selected).
    std::vector<std::string> usersToExport() const;

    /// Export: the users checked, then the save panel asked for.
    Outcome exportButton();
    /// The save panel's answer (nothing: cancelled): the scores checked, the file written.
    Outcome fileChosen(const std::optional<std::string>& path);

    /// The folder the administrator's save panel starts in: "Saved" in the data folder,
    /// made when it is missing; the data folder itself when it cannot be made.
    static std::string startFolder();
    /// The path with ".txt" added when it does not end so (letter case ignored).
    static std::string withTxtExtension(const std::string& path);

private:
    bool mSingleUser;
    ResultsUserChoice mChoice;
    ExportType mExportType = ExportType::SelectedUser;
    int mDelimiterRow = kSemicolonRow;
    std::vector<std::string> mUsers; // between the export button and the chosen file
};
