// Names beginning with "." are left out of every list, so every name that becomes a listed
// file or folder refuses them, with the message that says so, before anything is written.
// Names kept inside a file (a drill of a drill set) are listed from that file and keep them.

#include "admin/users/AdminUsers.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/optionsets/CustomOptionsFiles.h"
#include "games/texts/GameTextFileUtils.h"
#include "games/texts/SaveGameTextPresenter.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"
#include "training/comptests/TestFiles.h"
#include "training/drills/DrillSessionFiles.h"
#include "training/drilltexts/DrillFiles.h"
#include "training/editors/NewDrillNamePresenter.h"
#include "training/pickers/CompTestStore.h"
#include "training/pickers/DrillTextStore.h"
#include "training/pickers/SaveTextPresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The letters after the point are ordinary, so the leading point is the one ground on which this
// name can be refused; the same letters as "hid." must pass.
constexpr char kHidden[] = ".hid";

class HiddenNamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        // Makes the folders before a test runs, so that a refused save is not merely a save into a
        // missing folder. The bytes C3 A9 are "é" in UTF-8, which puts a set name outside ASCII
        // through the same checks.
        for (const char* folder : {"Tests/Cours\xC3\xA9", "DrillText/Cours\xC3\xA9", "Drills3", "CustomOptions3",
                 "Library/Game1", "Users/Admin", "ImportExport"})
            platform::fs::createFolders(mData.dataFolder() + folder);
    }
    // Every file and folder under the data folder, so that a refusal is seen to write nothing.
    std::vector<std::string> everything() const
    {
        std::vector<std::string> all;
        // Held in a std::function because the lambda calls itself, which a plain auto lambda
        // cannot do by its own name.
        std::function<void(const std::string&)> walk = [&](const std::string& folder) {
            const auto entries = platform::fs::list(folder);
            // A folder that cannot be listed counts as empty and raises no failure here.
            for (const auto& entry : entries.value_or(std::vector<platform::fs::Entry> {})) {
                // Folders are recorded as well as files, so a new empty folder also changes the
                // result. Names are compared, not contents.
                all.push_back(folder + entry.name);
                if (entry.isDirectory)
                    walk(folder + entry.name + "/");
            }
        };
        walk(mData.dataFolder());
        return all;
    }

    // GoogleTest builds a new fixture for each test, so no test sees the files of another.
    lumtest::TempDataFolder mData;
};

} // namespace

TEST_F(HiddenNamesTest, EveryTypedNameThatBecomesAListedFileRefusesALeadingPoint)
{
    struct Case {
        const char* kind;
        std::function<std::string(const std::string&)> refusal; // the message key; empty: accepted
    };
    // Both stores must outlive the cases, because the lambdas from saveInto keep references to
    // them.
    const CompTestStore tests;
    const DrillTextStore drillTexts;
    const auto saveInto = [](const TextStore& store) {
        return [&store](const std::string& name) {
            // A new presenter for each name, so a refusal leaves no state behind for the next one.
            SaveTextPresenter save(store);
            save.initializeSetName("Cours\xC3\xA9", std::nullopt);
            save.typeName(name);
            const SetPanelOutcome outcome = save.okButton();
            // Turns the panel's outcome into the form the two static checks below already answer
            // in: an empty string for accepted, otherwise the message key.
            return outcome.kind == SetPanelOutcome::Kind::Done ? std::string() : outcome.key;
        };
    };
    const Case cases[] = {
        {"story and quiz", saveInto(tests)},
        {"drill text", saveInto(drillTexts)},
        {"game text", [](const std::string& name) { return SaveGameTextPresenter::refusalOf(name); }},
        {"user added by the administrator", [](const std::string& name) { return AdminUsers::nameRefusal(name); }},
    };
    // Taken once for all the cases. The accepted "hid." must leave the folder unchanged too, since
    // okButton and the checks are expected to decide without writing.
    const auto before = everything();
    for (const Case& c : cases) {
        EXPECT_EQ(c.refusal(kHidden), ErrorKeys::kHiddenName) << c.kind;
        EXPECT_EQ(c.refusal("hid."), "") << c.kind; // a point further on is a name like any other
        EXPECT_EQ(everything(), before) << c.kind;
    }
}

TEST_F(HiddenNamesTest, TheStoresWriteNothingUnderAHiddenName)
{
    const auto before = everything();
    // These calls go straight to the stores, past the presenters' checks, so each store has to
    // refuse by itself. The creators answer false; the two save functions answer a code in which 0
    // is success.
    EXPECT_FALSE(TestFiles::createTestSet(kHidden));
    EXPECT_NE(TestFiles::saveStoryFile(platform::MacRomanText("A story."), kHidden, "Cours\xC3\xA9"), 0);
    EXPECT_NE(TestFiles::saveQuizFile(platform::MacRomanText("1. Q?\r"), kHidden, "Cours\xC3\xA9"), 0);
    EXPECT_FALSE(DrillFiles::createDrillSet(kHidden));
    EXPECT_FALSE(DrillSessionFiles::createDrillSessionSet(kHidden));
    EXPECT_FALSE(CustomOptionsFiles::instance().createOptionsSet(kHidden));
    EXPECT_FALSE(AdminUsers::createUser(kHidden, std::string("secret")));
    EXPECT_EQ(everything(), before);
}

TEST_F(HiddenNamesTest, AGameTextImportUnderAHiddenNameSaysWhyAndWritesNothing)
{
    platform::fs::writeFileAtomically(mData.dataFolder() + "Library/Game1/Words", std::string("a b c d\r\n"));
    const std::string file = mData.dataFolder() + "ImportExport/Words.exp";
    // The import below gets a file the program itself exported, so that the hidden name remains as
    // the reason for refusing it.
    ASSERT_TRUE(GameTextFileUtils::exportGameTextFile("Words", 1, file));
    mData.seams().alerts().clear();
    // Taken after the export, or Words.exp itself would count as a difference.
    const auto before = everything();
    // The callback answers true, so the import cannot fail for want of its consent.
    EXPECT_FALSE(GameTextFileUtils::importGameTextFile(file, 1, kHidden, [](std::string_view) { return true; }));
    EXPECT_EQ(everything(), before);
    // Must stop the test on a wrong count, because the next line reads the first alert.
    ASSERT_EQ(mData.seams().alerts().shown().size(), 1u);
    EXPECT_EQ(mData.seams().alerts().shown()[0].text, LumAlert::errorText(ErrorKeys::kHiddenName));
}

TEST_F(HiddenNamesTest, ADrillNameIsKeptInsideItsSetFileAndMayBeginWithAPoint)
{
    NewDrillNamePresenter name;
    name.initializeName(kHidden, nullptr);
    EXPECT_EQ(name.okButton().kind, SetPanelOutcome::Kind::Done);
    // The name has to come back unaltered, with its point, and not merely be accepted.
    EXPECT_EQ(name.setName(), std::optional<std::string>(kHidden));
}
