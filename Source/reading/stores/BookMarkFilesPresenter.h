#pragma once

#include "reading/stores/BookMarks.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The rules shared by the dialogs that list the bookmarked files with the bookmarks of the
/// selected one: loading a file at a bookmark, and removing bookmarks (held until OK saves).
class BookMarkFilesPresenter final {
public:
    explicit BookMarkFilesPresenter(std::function<BookMarks()> open);

    /// Reads the bookmarks afresh; the first file and its first bookmark selected.
    void initialize();
    bool hasBookMarks() const { return !mFiles.empty(); }
    const std::vector<std::string>& files() const { return mFiles; }
    const std::vector<std::string>& names() const { return mNames; }
    int selectedFileRow() const { return mFileRow; }
    int selectedNameRow() const { return mNameRow; }
    /// Another file row lists its bookmarks, the first selected; -1 or the same row change nothing.
    void selectFileRow(int row);
    /// -1 for no row.
    void selectNameRow(int row);
    bool okEnabled() const { return mNameRow >= 0; }

    // Loading: the chosen file and its bookmark's position; nothing when none is chosen.
    void ok() { mCanceled = !okEnabled(); }
    void cancel() { mCanceled = true; }
    bool canceled() const { return mCanceled; }
    std::optional<std::pair<std::string, std::int32_t>> filePathAndPosition() const;

    // Removing.
    void removeAll();
    void removeSelected();
    /// Writes what is left; false when the file could not be written (reported by the store).
    [[nodiscard]] bool saveChanges();

private:
    // Lists the files again and selects row (the last one when row is past them).
    void reinit(int row);
    void loadNames(int fileRow);

    std::function<BookMarks()> mOpen;
    std::optional<BookMarks> mMarks;
    std::vector<std::string> mFiles;
    std::vector<std::string> mNames;
    int mFileRow = -1;
    int mNameRow = -1;
    bool mCanceled = true;
};
