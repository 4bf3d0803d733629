#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace lumtest {

/// A lab group and its operating-system accounts (the first is the administrator's), made
/// for a test by root and removed with everything they own when the object goes.
class LabAccounts final {
public:
    explicit LabAccounts(const std::vector<std::string>& roles);
    ~LabAccounts();
    LabAccounts(const LabAccounts&) = delete;
    LabAccounts& operator=(const LabAccounts&) = delete;

    /// False where the group or an account could not be made (not root, no useradd).
    bool ready() const { return mReady; }
    const std::string& group() const { return mGroup; }
    gid_t gid() const { return mGid; }
    /// The account's login name and user id, by the role's position.
    const std::string& name(std::size_t role) const { return mNames[role]; }
    uid_t uid(std::size_t role) const { return mUids[role]; }
    /// Makes the calling process (a child of the test) that account, in the lab's group only.
    bool become(std::size_t role) const;

private:
    std::string mGroup;
    gid_t mGid = 0;
    bool mGroupMade = false;
    bool mReady = false;
    std::vector<std::string> mNames;
    std::vector<uid_t> mUids;
};

/// While it lives, temporary folders are made under the system's shared /tmp, which every
/// account can reach: a test runner's own scratch folder (TMPDIR) is private to it.
class TmpReachableByEveryAccount final {
public:
    TmpReachableByEveryAccount();
    ~TmpReachableByEveryAccount();
    TmpReachableByEveryAccount(const TmpReachableByEveryAccount&) = delete;
    TmpReachableByEveryAccount& operator=(const TmpReachableByEveryAccount&) = delete;

private:
    std::optional<std::string> mRunnersTmp;
};

/// Runs a program with its arguments, without a shell, as root; true when it succeeded.
/// mask is the umask it runs under.
bool runTool(const std::vector<std::string>& args, mode_t mask = 022);

} // namespace lumtest
