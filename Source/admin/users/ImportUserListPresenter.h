#pragma once

#include "admin/users/UserListFile.h"

#include <string>

/// The rules of the user-list import: the delimiter the administrator chose, the reading and
/// checking of the whole file before anything is written, the edition's limit on users, and
/// the question before an existing user is overwritten (Replace, Do Not Replace, Replace
/// All; Replace All holds until that import ends). Messages go through LumAlert.
class ImportUserListPresenter final {
public:
    explicit ImportUserListPresenter(int edition);

    /// Prepares the dialog before each run; the delimiter stays as it was chosen.
    void initialize() { mImportDone = false; }

    /// Row 0 of the delimiter choice is ";", any other row the tab.
    void chooseDelimiterRow(int row) { mDelimiterRow = row; }
    int delimiterRow() const { return mDelimiterRow; }
    char delimiter() const { return mDelimiterRow == 0 ? ';' : '\t'; }

    /// Reads, checks and imports the user-list file at the path. Answers how many lines
    /// created or updated a user; a file that is refused imports none.
    int importFile(const std::string& path);
    /// Imports the records of a text already read; the same checks as importFile.
    int importText(std::string_view text);

    enum class AddResult {
        Added, // created, or overwritten after Replace or Replace All
        Skipped, // an empty name, or Do Not Replace
        Failed, // a name that cannot be a user's, or a folder or password not written (told)
    };
    /// Creates or updates one user: its folder, its password unless it is "none", and its
    /// class unless that is "none" or empty (the class is created when missing). Asks before
    /// an existing user is overwritten.
    AddResult addUser(const std::string& name, const std::string& password, const std::string& className);

    /// Set by a Replace All answer during the import that asked.
    bool replaceAll() const { return m_bReplaceAll; }
    /// A file of this run passed its checks and its users were written: nothing is left that
    /// closing the dialog could call off.
    bool importDone() const { return mImportDone; }

private:
    /// Tells the first fault of the parse or of its records; false when there is one.
    bool checkRecords(const UserListFile::Parse& parse) const;
    bool checkUserLimit(const UserListFile::Parse& parse) const;

    int mEdition;
    int mDelimiterRow = 0;
    bool m_bReplaceAll = false;
    bool mImportDone = false;
};
