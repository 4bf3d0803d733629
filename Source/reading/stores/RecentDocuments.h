#pragma once

#include "core/settings/FolderSource.h"
#include "core/settings/StoredFile.h"

#include <cstddef>
#include <string>
#include <vector>

class StoreReporter;

/// The user's recent documents: the files last opened, read aloud or chosen from the built-in
/// collections, newest first, kept in the user's "recentDocuments" (a property list). The
/// list is read at its first use for a user and held from then on; another user logged on
/// has the list read again.
class RecentDocuments final {
public:
    /// The most the list remembers.
    static constexpr std::size_t kMaxDocuments = 10;

    /// The logged-on user's list, reported through alerts.
    static RecentDocuments& instance();
    RecentDocuments(FolderSource userFolder, StoreReporter& reporter);

    /// Newest first; empty while nobody is logged on.
    std::vector<std::string> recentDocuments();
    /// Puts the file first (once), dropping the oldest beyond the limit; false when the list
    /// could not be saved (reported by the store).
    [[nodiscard]] bool noteNewRecentDocument(const std::string& path);
    [[nodiscard]] bool clearRecentDocuments();

    /// The list's file; empty while nobody is logged on.
    std::string path() const;

private:
    /// The list of the user the folder names now.
    std::vector<std::string>& held();
    [[nodiscard]] bool save(std::vector<std::string> paths);

    FolderSource mUserFolder;
    StoredFile<std::vector<std::string>> mFile;
    std::string mLoadedFrom;
    std::vector<std::string> mPaths;
};
