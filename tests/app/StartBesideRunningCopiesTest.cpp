// A lab shares one data folder: a start removes what crashed saves and imports left, and never
// what another running copy is still writing.
#include "app/LumControl.h"
#include "core/exchange/SetInstaller.h"
#include "platform/files/FileSystem.h"
#include "platform/files/OtherCopy.h"
#include "platform/files/TemporaryFile.h"
#include "platform/files/TemporaryFolder.h"
#include "reading/ui/frame/LumWindow.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fs = platform::fs;
using lumtest::OtherCopy;

namespace {

// Every folder the program saves into, one of each depth the start looks at.
const char* const kSaveFolders[]
    = {"", "Users/Ada/", "CustomOptions3/", "Drills3/", "DrillText/", "DrillText/Mine/", "Tests/", "Tests/Mine/",
        "Library/Game1/", "Courses/Theme/", "Courses/Theme/Set/", "eBooks/", "ImportExport/", "Saved/"};
// The folders imports build their sets in.
const char* const kImportFolders[] = {"DrillText/", "Tests/"};

// What a copy is writing at a given moment: a save's temporary in every folder, named as a save
// names it just before its rename, and an import's working folder with half a set in it.
bool writeEverywhere(
    const std::string& data, std::vector<fs::TemporaryFile>& files, std::vector<fs::TemporaryFolder>& folders)
{
    for (const char* folder : kSaveFolders) {
        fs::TemporaryFile& file = files.emplace_back(data + folder + "prefs");
        if (file.write("half a save") != 0 || file.giveName() != 0)
            return false;
    }
    for (const char* folder : kImportFolders) {
        std::optional<fs::TemporaryFolder> working
            = fs::TemporaryFolder::create(data + folder, SetInstaller::kWorkingFolderStem);
        if (!working || fs::createFolder(working->path() + "/new") != 0
            || fs::writeFileAtomically(working->path() + "/new/a.txt", "half a set") != 0)
            return false;
        folders.push_back(std::move(*working));
    }
    return true;
}

// The program's temporaries (files and working folders) in the save folders.
std::vector<std::string> temporariesIn(const std::string& data)
{
    std::vector<std::string> found;
    for (const char* folder : kSaveFolders)
        for (const fs::Entry& entry : fs::list(data + folder).value_or(std::vector<fs::Entry> {}))
            if (fs::isTemporaryFileName(entry.name))
                found.push_back(std::string(folder) + entry.name);
    return found;
}

class StartBesideRunningCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        mData.seams().useSourceStringTables();
        for (const char* folder : kSaveFolders)
            mData.root().mkdir(std::string("Lumivarro/") + folder);
    }

    void start()
    {
        LumControl control;
        ASSERT_TRUE(control.awakeFromNib());
        control.window()->hide();
    }

    lumtest::TempDataFolder mData;
};

} // namespace

TEST_F(StartBesideRunningCopies, WhatARunningCopyWritesSurvivesAndWhatAKilledOneLeftGoes)
{
    const std::string data = mData.dataFolder();
    OtherCopy crashed([&](const std::function<void()>& ready) {
        std::vector<fs::TemporaryFile> files;
        std::vector<fs::TemporaryFolder> folders;
        if (writeEverywhere(data, files, folders))
            ready();
    });
    ASSERT_TRUE(crashed.ready());
    crashed.kill();
    const std::vector<std::string> stale = temporariesIn(data);
    ASSERT_EQ(stale.size(), std::size(kSaveFolders) + std::size(kImportFolders));

    OtherCopy running([&](const std::function<void()>& ready) {
        std::vector<fs::TemporaryFile> files;
        std::vector<fs::TemporaryFolder> folders;
        if (writeEverywhere(data, files, folders))
            ready();
    });
    ASSERT_TRUE(running.ready());
    std::vector<std::string> held;
    for (const std::string& path : temporariesIn(data))
        if (std::find(std::begin(stale), std::end(stale), path) == std::end(stale))
            held.push_back(path);
    ASSERT_EQ(held.size(), stale.size());
    // The user's own files that merely look like ours.
    const std::string kept[] = {
        mData.root().write("Lumivarro/Users/Ada/notes.tmp", "the user's own"),
        mData.root().write("Lumivarro/Saved/.Results.tmp", "the user's own"),
        mData.root().write("Lumivarro/DrillText/.import.tmp/a.txt", "the user's own"),
    };

    start();

    EXPECT_EQ(temporariesIn(data), held); // every one the running copy holds, and only those
    for (const std::string& path : held)
        EXPECT_TRUE(fs::existsNoFollow(data + path)) << path;
    for (const std::string& path : held) {
        if (fs::isRealDirectory(data + path)) {
            EXPECT_EQ(lumtest::readAll(data + path + "/new/a.txt"), "half a set") << path;
        }
    }
    for (const std::string& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;

    // Once that copy is gone as well, the next start clears what it left.
    running.kill();
    start();
    EXPECT_TRUE(temporariesIn(data).empty());
    for (const std::string& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
}
