#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One book of the e-book catalogue: its title and topic, and the file that holds it.
struct EBookEntry {
    std::string title;
    std::string topic;
    std::string path; ///< empty until the book's file is found
    bool operator==(const EBookEntry&) const = default;
};

/// The rules of the e-book chooser: the books of the catalogue "ebooks.txt" whose file is in
/// the "eBooks" folder, in the catalogue's order, one chosen at a time.
class LoadEBooksPresenter final {
public:
    /// The catalogue's name in the e-book folder.
    static constexpr const char* kCatalogue = "ebooks.txt";
    /// A title becomes the file name "<title>.txt".
    static constexpr std::size_t kMaxTitleBytes = 251;
    /// A larger catalogue is not read.
    static constexpr std::uint64_t kMaxCatalogueBytes = 4 * 1024 * 1024;

    /// The entries of a catalogue: one for each piece between line feeds that holds a "|";
    /// the title before the first "|", the topic up to the second, both trimmed of blanks and
    /// line ends. Pieces without a "|" or with an empty title are passed over.
    static std::vector<EBookEntry> loadData(std::string_view catalogue);

    /// Reads the folder's catalogue afresh and lists the books whose title passes the name
    /// check and names a ".txt" file of the folder (letter case ignored); row 0 is selected
    /// when there is any. A missing or unreadable catalogue lists nothing.
    void initialize(const std::string& folder);

    const std::vector<EBookEntry>& list() const { return mEBookList; }
    int selectedRow() const { return mRow; }
    /// -1 (or a row past the list) selects nothing.
    void selectRow(int row);
    /// OK needs a chosen book.
    bool okEnabled() const { return mRow >= 0; }
    void ok() { mCanceled = !okEnabled(); }
    void cancel() { mCanceled = true; }
    bool canceled() const { return mCanceled; }
    /// The chosen book's file, with the canceled flag; empty when canceled.
    std::string filePath(bool& canceled) const;

private:
    std::vector<EBookEntry> mEBookList;
    int mRow = -1;
    bool mCanceled = true;
};
