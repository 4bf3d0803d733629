/*
 * Turns a catalogue text and a folder of text files into a list of books to choose from.
 * initialize() parses the catalogue with loadData(), drops titles that fail the name check or
 * match no file, and stores the rest with their paths. selectRow() keeps mRow at -1 or a valid
 * index, which filePath() relies on when it indexes the list. A fresh list counts as canceled
 * until ok() is called with a row selected.
 */
#include "reading/text/LoadEBooksPresenter.h"

#include "core/lists/LumFileList.h"
#include "core/users/NameCheck.h"
#include "platform/files/FileSystem.h"

namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto start = text.find_first_not_of(kSpace);
    if (start == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(kSpace);
    return text.substr(start, end - start + 1);
}

} // namespace

std::vector<EBookEntry> LoadEBooksPresenter::loadData(std::string_view catalogue)
{
    std::vector<EBookEntry> entries;
    std::size_t start = 0;
    // The bound is inclusive: the empty piece after a final line feed is looked at and passed
    // over. After the last piece start is size + 1, which ends the loop.
    while (start <= catalogue.size()) {
        std::size_t end = catalogue.find('\n', start);
        if (end == std::string_view::npos)
            end = catalogue.size();
        const std::string_view piece = catalogue.substr(start, end - start);
        start = end + 1;
        const auto bar = piece.find('|');
        if (bar == std::string_view::npos)
            continue;
        const std::string_view title = trimmed(piece.substr(0, bar));
        const std::string_view rest = piece.substr(bar + 1);
        // Without a second bar find() gives npos, and substr() takes all that is left as the
        // topic.
        const std::string_view topic = trimmed(rest.substr(0, rest.find('|')));
        if (!title.empty())
            entries.push_back({std::string(title), std::string(topic), {}});
    }
    return entries;
}

void LoadEBooksPresenter::initialize(const std::string& folder)
{
    // Cleared ahead of the early returns, so a failed read can't leave an earlier folder's books
    // on offer.
    mEBookList.clear();
    mRow = -1;
    mCanceled = true;
    std::string base = folder;
    if (!base.empty() && base.back() != '/')
        base += '/';
    const platform::fs::StoredBytes read = platform::fs::readStoredFile(base + kCatalogue, kMaxCatalogueBytes);
    if (read.status != platform::fs::ReadStatus::Read)
        return;
    LumFileList books;
    if (!books.generateListWithPath(base, std::string(".txt"), true))
        return;
    for (EBookEntry& entry : loadData(read.bytes)) {
        // A title is part of a path: one that could lead elsewhere lists nothing.
        if (!isValidPathName(entry.title, kMaxTitleBytes))
            continue;
        const int found = books.indexOfEqualString(entry.title);
        if (found < 0)
            continue;
        // The file as the folder names it, whatever the catalogue's letter case.
        entry.path = books.filePathAtIndex(found);
        mEBookList.push_back(std::move(entry));
    }
    if (!mEBookList.empty())
        mRow = 0;
}

void LoadEBooksPresenter::selectRow(int row)
{
    mRow = row >= 0 && row < static_cast<int>(mEBookList.size()) ? row : -1;
}

std::string LoadEBooksPresenter::filePath(bool& canceled) const
{
    // The row is tested as well, since selectRow() can drop the selection after ok() without
    // touching mCanceled.
    canceled = mCanceled || mRow < 0;
    return canceled ? std::string() : mEBookList[static_cast<std::size_t>(mRow)].path;
}
