#include "core/users/LumAdmin.h"

#include "core/control/Edition.h"
#include "core/control/LumVersion.h"
#include "core/files/ObjUtils.h"
#include "core/lists/LumStringList.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/records/ScoreRec.h"
#include "core/settings/AlertStoreReporter.h"
#include "core/settings/CurrentPrefs.h"
#include "core/settings/GlobalOptions.h"
#include "core/settings/PrefKeys.h"
#include "core/users/AdministratorPresence.h"
#include "core/users/LumEncryption.h"
#include "core/users/ScoresList.h"
#include "platform/events/Clock.h"
#include "platform/files/AccountAccess.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "platform/files/FolderAccess.h"
#include "platform/text/MacRoman.h"

#include <algorithm>

namespace {

// A file name inside a user's folder: one plain path component. The program names these
// itself, and some of them (".PSWD") are hidden on purpose.
bool isPlainFileName(const std::string& fileName)
{
    const NameProblem problem = checkPathName(fileName, 255);
    return problem == NameProblem::None || problem == NameProblem::HiddenName;
}

std::string userFilePath(const std::string& fileName, const std::string& userName)
{
    if (!isPlainFileName(fileName))
        return {};
    const std::string folder = LumAdmin::folderForUser(userName);
    return folder.empty() ? std::string() : folder + fileName;
}

bool isAdministratorName(const std::string& userName)
{
    return LumStringList::equalIgnoringCase(userName, LumAdmin::kAdminName);
}

// In a lab a user folder is its own account's and the administrator's. A user the
// administrator's account adds (by hand or from a list) is handed to the learner's account
// whose login name is the user's name, so that the learner can use it from that account; only
// the data folder's owner hands folders on, so no learner can claim a name for another account.
void openToTheLearnersAccount(const std::string& folder, const std::string& userName)
{
    if (isAdministratorName(userName) || !AdministratorPresence::runningAccountOwnsDataFolder())
        return;
    const std::optional<std::uint32_t> learner = platform::fs::accountWithLoginName(userName);
    if (learner && *learner != platform::fs::runningAccount())
        platform::fs::nameAccountInInheritedAccess(folder, *learner);
}

// A user folder is closed to others (rwxrws---). In a lab the folder of user folders hands on
// an access list that shuts the lab's group out and names the administrator's account, which
// manages every user folder; the new folder names its own account in that list too, so that
// a password or cleared results the administrator's account writes into it stay the owner's
// to read and replace. The administrator's folder is sticky as well, so that where the group
// may still write to it (a folder from before the lab had its lists) no learner removes or
// renames the password file inside it, and that file is its owner's alone to read and change.
std::int32_t makeUserFolder(const std::string& folder, const std::string& userName)
{
    const std::int32_t rc
        = isAdministratorName(userName) ? platform::fs::createStickyFolder(folder) : platform::fs::createFolder(folder);
    if (rc == platform::kNoErr) {
        platform::fs::nameRunningAccountInInheritedAccess(folder);
        openToTheLearnersAccount(folder, userName);
    }
    return rc;
}

// A folder or file made before is closed as makeUserFolder would have made it; only the
// owner can do that, so another account (the administrator's, managing a learner) goes on
// without.
void keepUserFolderClosed(const std::string& folder, const std::string& userName)
{
    platform::fs::nameRunningAccountInInheritedAccess(folder);
    if (!isAdministratorName(userName))
        return;
    platform::fs::addStickyBit(folder);
    platform::fs::narrowFileMode(folder + LumAdmin::kPasswordFile, platform::fs::modes::Privacy::OwnerWritten);
}

} // namespace

LumAdmin& LumAdmin::instance()
{
    static const platform::InstalledClock clock;
    static LumAdmin* admin = new LumAdmin( // lives for the whole run
        clock, [](const std::string& text) { LumAlert::message(text, 0, 2); }, kBuildEdition);
    return *admin;
}

LumAdmin::LumAdmin(const platform::Clock& clock, Report report, int edition)
    : mClock(clock)
    , mReport(std::move(report))
    , mEdition(edition)
{
}

// --- The current user ---

bool LumAdmin::setTheUser(const std::string& name)
{
    if (!usersDirectoryExists())
        return false;
    const std::string stored = storedUserName(name);
    if (stored.empty() || !createDirectoryForUser(stored))
        return false;
    if (!mUserName.empty())
        deleteLockFile(mUserName);
    setCstrUserName(stored);
    setLockForUser(stored);
    m_bCurrentUserValid = true;
    return true;
}

bool LumAdmin::setCstrUserName(const std::string& name)
{
    if (!isValidUserName(name))
        return false;
    m_cUserName = *platform::utf8ToMacRoman(name); // fits: the check measured it
    mUserName = name;
    return true;
}

void LumAdmin::setCurrentUserName(const std::string& name)
{
    if (name.empty()) {
        mUserName.clear();
        m_cUserName = platform::MacRomanText();
        m_bCurrentUserValid = false;
        return;
    }
    if (setCstrUserName(name))
        m_bCurrentUserValid = true;
}

void LumAdmin::logoff()
{
    if (!mUserName.empty())
        deleteLockFile(mUserName);
}

bool LumAdmin::isAdmin() const
{
    const int edition = mEdition == kBuildEdition ? LumVersion::lumVersion() : mEdition;
    return Edition::isSingleUser(edition) || mUserName == kAdminName;
}

std::string LumAdmin::userFolder() const
{
    return validUser() ? ObjUtils::userFolderPath(mUserName) : std::string();
}

// --- Names and folders ---

bool LumAdmin::createUsersDirectory() const
{
    if (!ObjUtils::hasExternalDir())
        return false;
    if (platform::fs::isDirectory(ObjUtils::usersPath())) {
        // One made by the install or an older version: only its owner can add the bit, so
        // another account's start goes on without it.
        platform::fs::addStickyBit(ObjUtils::usersPath());
        return true;
    }
    std::int32_t rc = platform::fs::createUsersFolder(ObjUtils::usersPath());
    if (rc != platform::kNoErr || !platform::fs::isDirectory(ObjUtils::usersPath())) {
        mReport(LumAlert::errorText(ErrorKeys::kUserDirectoryCreateErr));
        return false;
    }
    return true;
}

bool LumAdmin::usersDirectoryExists()
{
    return platform::fs::isDirectory(ObjUtils::usersPath());
}

bool LumAdmin::createDirectoryForUser(const std::string& name)
{
    const std::string folder = folderForUser(name);
    if (folder.empty() || !usersDirectoryExists())
        return false;
    if (platform::fs::isDirectory(folder)) {
        keepUserFolderClosed(folder, name);
        return true;
    }
    makeUserFolder(folder, name);
    return platform::fs::isDirectory(folder);
}

bool LumAdmin::createUserDirectory(const std::string& name) const
{
    if (!ObjUtils::hasExternalDir())
        return false;
    const std::string folder = folderForUser(name);
    if (folder.empty()) {
        mReport(LumAlert::errorText(ErrorKeys::kUserNameNotAllowed));
        return false;
    }
    if (platform::fs::isDirectory(folder)) {
        keepUserFolderClosed(folder, name);
        return true;
    }
    if (!usersDirectoryExists() || makeUserFolder(folder, name) != platform::kNoErr
        || !platform::fs::isDirectory(folder)) {
        mReport(formatWithStrings(LumAlert::errorText(ErrorKeys::kUserFolderCreateErr), {folder}));
        return false;
    }
    return true;
}

bool LumAdmin::getDirectoryPath(std::string& path, const std::string& name)
{
    path.clear();
    if (!createDirectoryForUser(name))
        return false;
    path = folderForUser(name);
    return true;
}

bool LumAdmin::doesUserExist(const std::string& name)
{
    const std::string folder = folderForUser(name);
    return !folder.empty() && platform::fs::isDirectory(folder);
}

bool LumAdmin::doesFileExist(const std::string& fileName, const std::string& userName)
{
    const std::string path = userFilePath(fileName, userName);
    return !path.empty() && platform::fs::exists(path);
}

// --- Passwords ---

bool LumAdmin::setPassword(const std::string& storedForm, const std::string& userName)
{
    const std::string path = userFilePath(kPasswordFile, userName);
    if (path.empty() || storedForm.size() > kMaxStoredPasswordBytes || storedForm.find('\0') != std::string::npos)
        return false;
    std::string bytes = storedForm;
    bytes.push_back('\0');
    // A learner of the lab's group who could rewrite the administrator's password could log
    // on as the administrator: only its owner may change that one.
    const auto privacy = isAdministratorName(userName) ? platform::fs::modes::Privacy::OwnerWritten
                                                       : platform::fs::modes::Privacy::Private;
    if (platform::fs::writeFileAtomically(path, bytes, privacy) != platform::kNoErr) {
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kPasswordSaveErr), {storedUserName(userName)}), 0, 2);
        return false;
    }
    return true;
}

bool LumAdmin::savePassword(const std::string& typedPassword, const std::string& userName)
{
    if (folderForUser(userName).empty())
        return false;
    const auto stored = LumEncryption::encryptPassword(typedPassword);
    if (!stored) {
        LumAlert::message(
            formatWithStrings(LumAlert::errorText(ErrorKeys::kPasswordSaveErr), {storedUserName(userName)}), 0, 2);
        return false;
    }
    return setPassword(*stored, userName);
}

bool LumAdmin::getPassword(std::string& stored, const std::string& userName)
{
    stored.clear();
    const std::string path = userFilePath(kPasswordFile, userName);
    if (path.empty())
        return false;
    auto file = platform::fs::readStoredFile(path, kMaxPasswordFileBytes);
    if (file.status != platform::fs::ReadStatus::Read)
        return false;
    stored = std::move(file.bytes);
    return true;
}

PasswordCheckResult LumAdmin::checkPasswordForUser(const std::string& typedPassword, const std::string& userName)
{
    const std::string path = userFilePath(kPasswordFile, userName);
    if (path.empty())
        return PasswordCheckResult::NoPasswordFile;
    // Anybody may write to the data folder: a huge file, a pipe or a link here is damage,
    // never read whole, waited on or followed.
    const auto file = platform::fs::readStoredFile(path, kMaxPasswordFileBytes);
    switch (file.status) {
    case platform::fs::ReadStatus::Missing:
        return isPasswordFileLost(userName) ? PasswordCheckResult::Lost : PasswordCheckResult::NoPasswordFile;
    case platform::fs::ReadStatus::NotRegular:
    case platform::fs::ReadStatus::TooLarge:
    case platform::fs::ReadStatus::Unreadable:
        return PasswordCheckResult::Damaged;
    case platform::fs::ReadStatus::Read:
        break;
    }
    const std::string& bytes = file.bytes;
    // Well-formed: ending in its only NUL.
    if (bytes.empty() || bytes.find('\0') != bytes.size() - 1)
        return PasswordCheckResult::Damaged;
    const std::string_view stored(bytes.data(), bytes.size() - 1);
    switch (LumEncryption::checkPassword(stored, typedPassword)) {
    case LumEncryption::Match::Yes:
        return PasswordCheckResult::Correct;
    case LumEncryption::Match::YesInOldForm:
        savePassword(typedPassword, userName); // a failure is reported; the logon still holds
        return PasswordCheckResult::Correct;
    case LumEncryption::Match::No:
        return PasswordCheckResult::Wrong;
    case LumEncryption::Match::Damaged:
        break;
    }
    return PasswordCheckResult::Damaged;
}

bool LumAdmin::isPasswordCorrect(const std::string& typedPassword, const std::string& userName)
{
    return checkPasswordForUser(typedPassword, userName) == PasswordCheckResult::Correct;
}

bool LumAdmin::doesPasswordExistForUser(const std::string& userName)
{
    // Whatever stands there, even a dangling link, is a password that has been chosen: only
    // a missing file lets a new one be chosen at logon.
    const std::string path = userFilePath(kPasswordFile, userName);
    return !path.empty() && (platform::fs::exists(path) || platform::fs::isSymbolicLink(path));
}

bool LumAdmin::isPasswordFileLost(const std::string& userName)
{
    if (!isAdministratorName(userName) || doesPasswordExistForUser(userName))
        return false;
    const std::string folder = folderForUser(userName);
    const auto entries = folder.empty() ? std::nullopt : platform::fs::list(folder);
    if (!entries)
        return false;
    // On a first start the folder holds at most the lock file (and what an interrupted save
    // left) before the password is stored; anything else is the administrator's own.
    return std::any_of(entries->begin(), entries->end(), [](const platform::fs::Entry& entry) {
        return entry.name != kLockFile && !platform::fs::isTemporaryFileName(entry.name);
    });
}

void LumAdmin::deletePasswordFile(const std::string& userName)
{
    deleteFile(kPasswordFile, userName);
}

// --- Lock files ---

bool LumAdmin::setLockForUser(const std::string& userName)
{
    const std::string path = userFilePath(kLockFile, userName);
    if (path.empty())
        return false;
    // A link planted in the lock file's place is taken away, not followed: the lock is made
    // in its place, inside the user's folder, and nothing outside is created or truncated.
    if (platform::fs::isSymbolicLink(path))
        platform::fs::removeFile(path);
    platform::fs::createFile(path); // exclusive: never opens what stands there
    return !platform::fs::isSymbolicLink(path) && platform::fs::isRegularFile(path);
}

bool LumAdmin::isLockedUser(const std::string& userName)
{
    return doesFileExist(kLockFile, userName);
}

void LumAdmin::deleteLockFile(const std::string& userName)
{
    deleteFile(kLockFile, userName);
}

// --- Deleting ---

void LumAdmin::deleteFile(const std::string& fileName, const std::string& userName)
{
    const std::string path = userFilePath(fileName, userName);
    // A link is removed itself, whatever it points at; a real folder is left alone.
    if (!path.empty() && !platform::fs::isRealDirectory(path))
        platform::fs::removeFile(path);
}

void LumAdmin::deleteScoreFile(const std::string& userName)
{
    deleteFile(kScoreFile, userName);
}

void LumAdmin::deleteUserFiles(const std::string& userName)
{
    for (const char* file : {kPasswordFile, kPrefsFile, kScoreFile, kLockFile})
        deleteFile(file, userName);
}

bool LumAdmin::deleteTheUser(const std::string& userName)
{
    const std::string stored = storedUserName(userName);
    if (stored.empty() || stored == kAdminName)
        return false;
    return platform::fs::removeTree(ObjUtils::usersPath() + stored);
}

bool LumAdmin::doesScoreFileExist(const std::string& userName)
{
    return doesFileExist(kScoreFile, userName);
}

// --- Scores ---

bool LumAdmin::logScore(const ScoreRec& score)
{
    if (!validUser())
        return false;
    ScoresList scores(mUserName);
    return scores.addScore(score);
}

ScoreRec LumAdmin::makeScore(std::int32_t percent, std::int32_t speed, const std::string& setName,
    const std::string& storyName, const std::string& optionSet, const std::string& option, bool selfPaced) const
{
    ScoreRec score;
    score.speedValue = speed;
    score.percentComp = percent;
    score.seconds = static_cast<float>(mClock.absoluteTime());
    ScoreRec::setField(score.name, storyName);
    ScoreRec::setField(score.setName, setName);
    ScoreRec::setField(score.preSetOptionSet, optionSet);
    ScoreRec::setField(score.preSetOption, option);
    score.normalMode = selfPaced ? 1 : 0;
    return score;
}

bool LumAdmin::logSelfScorePercent(
    std::int32_t percent, std::int32_t speed, const std::string& setName, const std::string& storyName)
{
    return logScore(makeScore(percent, speed, setName, storyName, {}, {}, true));
}

bool LumAdmin::logForcedScorePercent(std::int32_t percent, std::int32_t speed, const std::string& setName,
    const std::string& storyName, const std::string& optionSet, const std::string& option)
{
    return logScore(makeScore(percent, speed, setName, storyName, optionSet, option, false));
}

bool LumAdmin::testTaken(const std::string& storyName, const std::string& setName) const
{
    if (!validUser())
        return false;
    return ScoresList(mUserName).isValidStory(storyName, setName);
}

bool LumAdmin::isValidFromPartial(const std::string& partialName, const std::string& setName) const
{
    if (!validUser())
        return false;
    const ScoresList scores(mUserName);
    const platform::MacRomanText partial = ScoreRec::fieldForm(partialName);
    const platform::MacRomanText set = ScoreRec::fieldForm(setName);
    BrsRec rule;
    GlobalOptions::instance().getBRSValues(rule);
    ScoreRec score;
    for (std::int32_t i = 0; scores.score(score, i); ++i) {
        if (set == score.setName.text() && score.name.text().bytes().find(partial.bytes()) != std::string::npos
            && ScoresList::countsUnderRule(score, rule))
            return true;
    }
    return false;
}

bool LumAdmin::lastScoreValid() const
{
    if (!validUser())
        return false;
    const ScoresList scores(mUserName);
    ScoreRec last;
    return scores.score(last, scores.count() - 1) && isValidScore(last);
}

bool LumAdmin::isValidScore(const ScoreRec& score)
{
    BrsRec rule;
    GlobalOptions::instance().getBRSValues(rule);
    return ScoresList::countsUnderRule(score, rule);
}

std::int32_t LumAdmin::getCurrentBRS() const
{
    return validUser() ? getCurrentBRSFromUser(mUserName) : 0;
}

std::int32_t LumAdmin::getCurrentBRSFromUser(const std::string& userName)
{
    const std::string stored = storedUserName(userName);
    return stored.empty() ? 0 : ScoresList(stored).getCurrentUserBRS();
}

std::int32_t LumAdmin::getGoalSpeed() const
{
    if (!validUser())
        return 0;
    CurrentPrefs& prefs = CurrentPrefs::instance();
    if (prefs.userName() == mUserName)
        return prefs.intValue(PrefKeys::kGoalSpeed);
    return getGoalSpeedFromUser(mUserName);
}

std::int32_t LumAdmin::getGoalSpeedFromUser(const std::string& userName)
{
    const std::string stored = storedUserName(userName);
    if (stored.empty())
        return 0;
    CurrentPrefs prefs(ObjUtils::userFolderPath, AlertStoreReporter::instance());
    prefs.peekPrefsFileForUser(stored);
    return prefs.intValue(PrefKeys::kGoalSpeed);
}
