#pragma once

#include "reading/stores/BookMarks.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The rules of naming a new bookmark at the reading position.
class BookMarkNamePresenter final {
public:
    struct Answer {
        bool close = false; // the dialog ends its run
        const char* alertKey = nullptr; // an "Error" text to show first; nullptr for none
        std::vector<std::string> values = {}; // the texts of its "%@" marks, in order
    };

    /// open answers the user's bookmarks as the file holds them now.
    explicit BookMarkNamePresenter(std::function<BookMarks()> open);

    void initializeWithFilePath(const std::string& path, std::int32_t position);
    /// Stores the bookmark under the name: a blank or taken name keeps the dialog open with its
    /// text; a file that is gone closes it with "FileNotFoundErr"; a failed save (reported by
    /// the store) keeps it open.
    [[nodiscard]] Answer ok(const std::string& name);

    const std::string& filePath() const { return mPath; }
    std::int32_t position() const { return mPosition; }

private:
    std::function<BookMarks()> mOpen;
    std::string mPath;
    std::int32_t mPosition = 0;
};
