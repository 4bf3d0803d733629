#pragma once

#include "reading/stores/BookMarks.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The rules of choosing one of the current file's bookmarks.
class GotoBookMarkPresenter final {
public:
    explicit GotoBookMarkPresenter(std::function<BookMarks()> open);

    /// Lists the file's bookmarks afresh, the first selected.
    void initializeWithFilePath(const std::string& path);
    const std::vector<std::string>& names() const { return mNames; }
    /// -1 for no row.
    void selectRow(int row);
    int selectedRow() const { return mRow; }
    bool okEnabled() const { return mRow >= 0; }
    void ok() { mCanceled = !okEnabled(); }
    void cancel() { mCanceled = true; }
    bool canceled() const { return mCanceled; }
    /// The chosen bookmark's position within a text of textLength bytes; nothing when none
    /// was chosen or it is no longer found.
    std::optional<std::int32_t> position(std::int64_t textLength) const;

private:
    std::function<BookMarks()> mOpen;
    std::optional<BookMarks> mMarks;
    std::vector<std::string> mNames;
    int mRow = -1;
    bool mCanceled = true;
};
