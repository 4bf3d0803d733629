// The e-book catalogue and the chooser's rules, against a small "eBooks" folder.
#include "reading/text/LoadEBooksPresenter.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how a catalogue of "title|topic" lines becomes a list of books, and how the chooser
// answers with a file. Parsing is tested on plain strings, and the chooser on a temporary folder
// holding a few books. Each chooser test writes its catalogue before calling initialize, which
// reads the folder, and then picks a row and ends with OK or Cancel. Entries are compared as pairs
// of title and topic, so paths need checks of their own.
std::vector<std::pair<std::string, std::string>> titlesAndTopics(const std::vector<EBookEntry>& entries)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const EBookEntry& e : entries)
        out.emplace_back(e.title, e.topic);
    return out;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(EBookCatalogue, EachPieceGivesATitleAndATopic)
{
    // A line counts only if it has a bar and a title that is not blank; the topic may be empty.
    // Anything after a second bar is ignored, so "Moon|Space|ignored|too" still gives Moon and
    // Space.
    const struct {
        const char* what;
        const char* catalogue;
        Pairs entries;
    } cases[] = {
        {"line feeds", "Moon|Space\nRivers|Nature\n", {{"Moon", "Space"}, {"Rivers", "Nature"}}},
        {"CR LF", "Moon|Space\r\nRivers|Nature\r\n", {{"Moon", "Space"}, {"Rivers", "Nature"}}},
        {"no final line feed", "Moon|Space", {{"Moon", "Space"}}},
        {"blanks around", "  Moon  |\t Space \r\n", {{"Moon", "Space"}}},
        {"a second bar", "Moon|Space|ignored|too\n", {{"Moon", "Space"}}},
        {"no topic", "Moon|\n", {{"Moon", ""}}},
        {"no bar", "Moon\nRivers|Nature\n", {{"Rivers", "Nature"}}},
        {"no title", "|Space\n  |Nature\n", {}},
        {"blank lines", "\n\r\n\nMoon|Space\n\n", {{"Moon", "Space"}}},
        {"empty", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titlesAndTopics(LoadEBooksPresenter::loadData(c.catalogue)), c.entries) << c.what;
}

class EBookChooser : public ::testing::Test {
protected:
    EBookChooser()
    {
        mFolder = mDir.mkdir("eBooks");
        // The name with a control byte is really there on disk, so when it is not listed, the
        // reason is its title and not a missing file.
        for (const char* name : {"Moon.txt", "Rivers of Europe.txt", "ALPS.txt", "Bad\x01Name.txt", "a..b.txt"})
            mDir.write(std::string("eBooks/") + name, "A book.");
        // Lies just outside the book folder, so the title "../secret" would reach a real file if
        // it were let through.
        mDir.write("secret.txt", "not a book");
    }
    void catalogue(const std::string& text) { mDir.write("eBooks/ebooks.txt", text); }

    lumtest::TempDir mDir;
    std::string mFolder;
    LoadEBooksPresenter mChooser;
};

TEST_F(EBookChooser, ListsOnlyBooksWhoseFileIsThereInTheCataloguesOrder)
{
    // The missing book drops out without disturbing the order of the others. The last title
    // differs from its file only in letter case and is still found.
    catalogue("Rivers of Europe|Nature\r\nMissing Book|Lost\r\nMoon|Space\r\nalps|Travel\r\n");
    mChooser.initialize(mFolder);
    EXPECT_EQ(titlesAndTopics(mChooser.list()),
        (Pairs {{"Rivers of Europe", "Nature"}, {"Moon", "Space"}, {"alps", "Travel"}}));
    EXPECT_EQ(mChooser.selectedRow(), 0);
    // The book's file as the folder names it, whatever the catalogue's letter case.
    EXPECT_EQ(mChooser.list()[2].path, mFolder + "/ALPS.txt");
}

TEST_F(EBookChooser, TitlesThatCouldLeadElsewhereListNothing)
{
    catalogue("../secret|Escape\nBad\x01Name|Control\n.|Dot\n..|Dots\neBooks/Moon|Nested\n/etc/passwd|Abs\n"
              "a..b|Fine\nMoon|Space\n");
    mChooser.initialize(mFolder);
    // Dots inside a name are allowed, so "a..b" stays, while "." and ".." as whole titles do not.
    EXPECT_EQ(titlesAndTopics(mChooser.list()), (Pairs {{"a..b", "Fine"}, {"Moon", "Space"}}));
}

TEST_F(EBookChooser, AMissingOrEmptyCatalogueListsNothingAndOkStaysOff)
{
    mChooser.initialize(mFolder);
    EXPECT_TRUE(mChooser.list().empty());
    EXPECT_FALSE(mChooser.okEnabled());
    catalogue("");
    mChooser.initialize(mFolder);
    EXPECT_TRUE(mChooser.list().empty());
    mChooser.ok();
    // Starts as the opposite of the expected answer, so the check below shows that filePath really
    // sets it.
    bool canceled = false;
    EXPECT_EQ(mChooser.filePath(canceled), "");
    EXPECT_TRUE(canceled); // OK without a book counts as Cancel
    mChooser.initialize(mDir.file("no-such-folder"));
    EXPECT_TRUE(mChooser.list().empty());
}

TEST_F(EBookChooser, OkAnswersTheChosenBooksFileAndCancelNothing)
{
    catalogue("Moon|Space\nRivers of Europe|Nature\n");
    mChooser.initialize(mFolder);
    mChooser.selectRow(1);
    EXPECT_TRUE(mChooser.okEnabled());
    mChooser.ok();
    bool canceled = true;
    EXPECT_EQ(mChooser.filePath(canceled), mFolder + "/Rivers of Europe.txt");
    EXPECT_FALSE(canceled);

    // A row past the end clears the choice instead of keeping the earlier one.
    mChooser.selectRow(5); // past the list: nothing chosen
    EXPECT_FALSE(mChooser.okEnabled());
    mChooser.selectRow(0);
    // Cancel wins even though a row is chosen: the path comes back empty.
    mChooser.cancel();
    EXPECT_EQ(mChooser.filePath(canceled), "");
    EXPECT_TRUE(canceled);

    // A fresh run reads the folder again: a removed book is gone.
    platform::fs::removeFile(mFolder + "/Moon.txt");
    // The catalogue still names both books, so Moon is missing only because its file is looked for
    // again.
    mChooser.initialize(mFolder);
    EXPECT_EQ(titlesAndTopics(mChooser.list()), (Pairs {{"Rivers of Europe", "Nature"}}));
    EXPECT_TRUE(mChooser.canceled());
}

} // namespace
