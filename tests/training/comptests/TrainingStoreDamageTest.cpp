// The drill set, drill text and story readers against what anybody may leave in the shared
// data folder in place of their files: damaged bytes, huge sparse files, pipes, folders and
// links leading out of the data folder. One table of stores is crossed with one of cases.
#include "training/comptests/TestFiles.h"
#include "training/drills/DrillSessionFilesList.h"
#include "training/drilltexts/DrillFiles.h"

#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Damage { Garbage, Sparse64GiB, Fifo, Folder, LinkOutside };

struct DamageCase {
    Damage damage;
    const char* label;
};

const DamageCase kDamageCases[] = {
    {Damage::Garbage, "garbage"},
    {Damage::Sparse64GiB, "sparse_64_GiB"},
    {Damage::Fifo, "named_pipe"},
    {Damage::Folder, "folder"},
    {Damage::LinkOutside, "link_outside"},
};

struct StoreCase {
    const char* label;
    const char* relative; // the file's place in the data folder
    /// Reads the file through the store; true when it was read as good data.
    std::function<bool()> read;
    /// Saves through the store; true when it says it saved.
    std::function<bool()> save;
};

const StoreCase kStores[] = {
    {"drill_set", "Drills3/Set.db",
        [] { return DrillSessionFilesList("Set").loadStatus() == DrillSessionFilesList::LoadStatus::Loaded; },
        [] { return DrillSessionFilesList("Set").saveToFile(); }},
    {"drill_text", "DrillText/Set/T.txt", [] { return DrillFiles::getDrillTextBySetName("Set", "T.txt").has_value(); },
        [] { return DrillFiles::saveDrillTextFile("Set", "T", platform::MacRomanText("new text")); }},
    {"story", "Tests/Set/T.sty",
        [] { return TestFiles::getStoryFileFromURL(TestFiles::filePath("Set", "T", ".sty"), false, true).has_value(); },
        [] { return TestFiles::saveStoryFile(platform::MacRomanText("new story"), "T", "Set") == 0; }},
};

struct Combination {
    int store;
    int damage;
};

class TrainingStoreDamageTest : public ::testing::TestWithParam<Combination> {
protected:
    const StoreCase& store() const { return kStores[GetParam().store]; }
    Damage damage() const { return kDamageCases[GetParam().damage].damage; }
    std::string path() const { return mData.dataFolder() + store().relative; }

    void plant()
    {
        platform::fs::createFolders(platform::fs::parentPath(path()));
        switch (damage()) {
        case Damage::Garbage:
            // A drill header whose session count reaches far past the end of the file.
            mData.root().write(std::string("Lumivarro/") + store().relative, std::string(300, '\x7f'));
            break;
        case Damage::Sparse64GiB: {
            const int fd = ::open(path().c_str(), O_CREAT | O_WRONLY, 0666);
            ASSERT_GE(fd, 0);
            EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(std::uint64_t {64} << 30)), 0);
            ::close(fd);
            break;
        }
        case Damage::Fifo:
            EXPECT_EQ(::mkfifo(path().c_str(), 0666), 0);
            break;
        case Damage::Folder:
            mData.root().write(std::string("Lumivarro/") + store().relative + "/inside", "x");
            break;
        case Damage::LinkOutside:
            EXPECT_EQ(::symlink(mOutside.c_str(), path().c_str()), 0);
            break;
        }
    }

    lumtest::TempDataFolder mData;
    std::string mOutside = mData.root().write("elsewhere/secret", "secret bytes");
};

std::vector<Combination> everyCombination()
{
    std::vector<Combination> all;
    for (int s = 0; s < static_cast<int>(std::size(kStores)); ++s)
        for (int d = 0; d < static_cast<int>(std::size(kDamageCases)); ++d)
            all.push_back({s, d});
    return all;
}

std::string combinationName(const ::testing::TestParamInfo<Combination>& info)
{
    return std::string(kStores[info.param.store].label) + "_" + kDamageCases[info.param.damage].label;
}

} // namespace

TEST_P(TrainingStoreDamageTest, IsNotReadAndSavingNeverReachesOutside)
{
    plant();
    // Garbage is a good text to the text stores; only the drill set has a layout to break.
    const bool garbageText = damage() == Damage::Garbage && std::string(store().label) != "drill_set";
    EXPECT_EQ(store().read(), garbageText);
    if (std::string(store().label) == "drill_set" && damage() != Damage::Garbage) {
        EXPECT_FALSE(mData.seams().alerts().shown().empty()); // told, not silently empty
    }
    if (std::string(store().label) == "drill_text" && damage() != Damage::Garbage) {
        // A drill run ends on it: told once, with what stands there.
        const auto& shown = mData.seams().alerts().shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(
            shown.front().text, formatWithStrings(LumAlert::errorText(ErrorKeys::kDrillTextNotAFile), {"T", "Set"}));
        mData.seams().alerts().clear();
    }

    const bool saved = store().save();
    EXPECT_EQ(lumtest::readAll(mOutside), "secret bytes");
    if (damage() == Damage::Folder && std::string(store().label) == "drill_set") {
        // Set aside whole before the set goes on in a file of its own.
        EXPECT_EQ(lumtest::readAll(path() + ".corrupt/inside"), "x");
    } else if (damage() == Damage::Folder) {
        EXPECT_FALSE(saved); // a folder is never replaced
    }
    if (saved) {
        EXPECT_TRUE(platform::fs::isRegularFile(path()) && !platform::fs::isSymbolicLink(path()));
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, TrainingStoreDamageTest, ::testing::ValuesIn(everyCombination()), combinationName);
