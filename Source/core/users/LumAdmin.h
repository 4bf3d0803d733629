#pragma once

#include "core/users/LumEncryption.h"
#include "core/users/PasswordCheckResult.h"
#include "core/users/UserFolders.h"
#include "platform/text/MacRomanText.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct ScoreRec;

namespace platform {
class Clock;
}

/// The users model: who is logged on, the "Users" folder with one folder per user, each
/// user's password, lock file and files, the current user's test scores, and the questions
/// the rest of the program asks about scores, base reading speed and goal speed.
///
/// Every operation that takes a user name checks it first (a name that cannot be a user's
/// folder name is refused before any file is touched) and then works on the stored folder
/// the name matches: the folder of exactly that name, else one whose name differs only in
/// case. So "bob" reaches the folder "Bob", and any case of "Admin" is the administrator
/// "Admin", never a second user beside it.
class LumAdmin final {
public:
    /// Tells the user of a failure, by the text to show.
    using Report = std::function<void(const std::string& text)>;

    /// The edition argument that follows the build's edition, asked at each decision.
    static constexpr int kBuildEdition = 0;
    /// A users model that dates scores by the clock, tells of failures through the report
    /// and follows the rules of the edition (1 to 4, or kBuildEdition).
    LumAdmin(const platform::Clock& clock, Report report, int edition);
    LumAdmin(const LumAdmin&) = delete;
    LumAdmin& operator=(const LumAdmin&) = delete;

    /// The shared instance, created on first use and never freed: the installed clock,
    /// critical alerts, and the build's edition.
    static LumAdmin& instance();

    // Files of a user's folder (named where the folder is resolved).
    static constexpr const char* kPasswordFile = UserFolders::kPasswordFile;
    static constexpr const char* kLockFile = UserFolders::kLockFile;
    static constexpr const char* kScoreFile = UserFolders::kScoreFile;
    static constexpr const char* kPrefsFile = UserFolders::kPrefsFile;
    static constexpr const char* kAdminName = UserFolders::kAdminName;

    // --- The current user ---

    /// Logs the user on: creates the user's folder when needed, moves the lock file from the
    /// previous user to this one and makes the stored name current. Nothing changes when
    /// "Users" is missing, the name is refused or the folder cannot be created.
    bool setTheUser(const std::string& name);
    /// The logged-on user's name; empty until the first logon.
    const std::string& userName() const { return mUserName; }
    /// The name in Mac Roman (at most kMaxUserNameBytes); empty until the first logon.
    const platform::MacRomanText& getCstrUserName() const { return m_cUserName; }
    /// True once somebody has been logged on.
    bool validUser() const { return m_bCurrentUserValid; }
    /// Makes the name current without touching any file; false (and nothing changed) for a
    /// name that cannot be a user's.
    bool setCstrUserName(const std::string& name);
    /// Records who is logged on, without touching any file (logging on and off do the rest);
    /// an empty name means nobody.
    void setCurrentUserName(const std::string& name);
    /// Deletes the current user's lock file; the user stays current.
    void logoff();
    /// True in the single-user edition, else when the current user is "Admin".
    bool isAdmin() const;
    /// The current user's folder ("Users/<name>/" in the data folder); empty while nobody is
    /// logged on.
    std::string userFolder() const;
    std::string curUserDir() const { return userFolder(); }

    // --- Names and folders ---

    static std::string storedUserName(const std::string& name) { return UserFolders::storedUserName(name); }
    static std::string folderForUser(const std::string& name) { return UserFolders::folderForUser(name); }
    static bool isValidUserName(const std::string& name) { return UserFolders::isValidUserName(name); }

    /// True when "Users" exists or could be created; tells the user when it cannot be created.
    bool createUsersDirectory() const;
    static bool usersDirectoryExists();
    /// True when the user's folder exists or was created (02770); "Users" is not created here.
    static bool createDirectoryForUser(const std::string& name);
    /// The same, telling the user when the name is refused or the folder cannot be created.
    bool createUserDirectory(const std::string& name) const;
    /// True when "Users" exists and the user's folder exists or was created; path then holds
    /// the folder's path, ending in "/".
    static bool getDirectoryPath(std::string& path, const std::string& name);
    static bool doesUserExist(const std::string& name);
    static bool doesFileExist(const std::string& fileName, const std::string& userName);

    // --- Passwords ---

    /// Writes the stored form of a password (see LumEncryption) and its NUL to ".PSWD",
    /// atomically. False, and the user told, when it could not be written; false without a
    /// word for a refused name or a form longer than 127 bytes.
    static bool setPassword(const std::string& storedForm, const std::string& userName);
    /// Hashes the typed password and stores it; false (the user told) when that failed.
    static bool savePassword(const std::string& typedPassword, const std::string& userName);
    /// Largest ".PSWD" that is read at all: 127 bytes and the NUL.
    static constexpr std::uint64_t kMaxPasswordFileBytes = kMaxStoredPasswordBytes + 1;

    /// True when the user's ".PSWD" is a regular file of at most 128 bytes that could be read;
    /// stored then holds its bytes. A link, pipe or folder in its place is never read.
    static bool getPassword(std::string& stored, const std::string& userName);
    /// Checks the typed password against the user's ".PSWD". Damaged when the file is not a
    /// well-formed one (not a regular file, more than 128 bytes, not ending in its only NUL,
    /// or a stored form that cannot be checked; a hash naming limits far above ours is never
    /// run). A file in the old form that matches is rewritten as a hash at once.
    static PasswordCheckResult checkPasswordForUser(const std::string& typedPassword, const std::string& userName);
    /// True when checkPasswordForUser answers Correct.
    static bool isPasswordCorrect(const std::string& typedPassword, const std::string& userName);
    /// True when anything stands at the place of the user's ".PSWD", damaged or not (even a
    /// dangling link): only a user without one may choose a new password at logon.
    static bool doesPasswordExistForUser(const std::string& userName);
    /// True when the administrator's ".PSWD" is missing from a folder that holds the
    /// administrator's other files: the password was chosen once and has been taken away,
    /// so it must be restored, never chosen anew by whoever types "Admin". Always false for
    /// other users, whose password the administrator may remove.
    static bool isPasswordFileLost(const std::string& userName);
    static void deletePasswordFile(const std::string& userName);

    // --- Lock files ---

    /// True when the user's empty "LockFile" exists afterwards. A link in its place is
    /// replaced by the lock file; what it pointed at is left alone.
    static bool setLockForUser(const std::string& userName);
    static bool isLockedUser(const std::string& userName);
    static void deleteLockFile(const std::string& userName);

    // --- Deleting ---

    /// Deletes one file of the user's folder; a missing file is no error. A link is removed
    /// itself, never what it points at.
    static void deleteFile(const std::string& fileName, const std::string& userName);
    static void deleteScoreFile(const std::string& userName);
    /// Deletes ".PSWD", "prefs", "Testres3m.db" and "LockFile".
    static void deleteUserFiles(const std::string& userName);
    /// Deletes the user's folder with everything in it. "Admin" is never deleted (false).
    static bool deleteTheUser(const std::string& userName);
    static bool doesScoreFileExist(const std::string& userName);

    // --- Scores of the current user ---

    /// Appends a self-paced result to the current user's score file; false when there is no
    /// current user or the file could not be saved (the user is told of that).
    bool logSelfScorePercent(
        std::int32_t percent, std::int32_t speed, const std::string& setName, const std::string& storyName);
    /// Appends a forced-speed result paced by the given option of the option set.
    bool logForcedScorePercent(std::int32_t percent, std::int32_t speed, const std::string& setName,
        const std::string& storyName, const std::string& optionSet, const std::string& option);
    /// True when the current user has a result of exactly this story of this set.
    bool testTaken(const std::string& storyName, const std::string& setName) const;
    /// True when a result of the set whose story name contains the partial name counts for
    /// the base reading speed.
    bool isValidFromPartial(const std::string& partialName, const std::string& setName) const;
    /// True when the current user's latest result counts for the base reading speed.
    bool lastScoreValid() const;
    /// True when the result counts under the site's base-reading-speed rule.
    static bool isValidScore(const ScoreRec& score);
    /// The current user's base reading speed; 0 when it cannot be determined.
    std::int32_t getCurrentBRS() const;
    static std::int32_t getCurrentBRSFromUser(const std::string& userName);
    /// The current user's goal speed (preference "GoalSpeed").
    std::int32_t getGoalSpeed() const;
    /// Another user's goal speed, read without creating or changing any of the user's files.
    static std::int32_t getGoalSpeedFromUser(const std::string& userName);

private:
    bool logScore(const ScoreRec& score);
    ScoreRec makeScore(std::int32_t percent, std::int32_t speed, const std::string& setName,
        const std::string& storyName, const std::string& optionSet, const std::string& option, bool selfPaced) const;

    const platform::Clock& mClock;
    Report mReport;
    int mEdition;

    platform::MacRomanText m_cUserName;
    bool m_bCurrentUserValid = false;
    std::string mUserName;
};
