// The course log against what anybody may leave in the world-writable data folder in place of
// a user's "CourseActivityLog": files of the wrong length, names that run past their fields,
// garbage, oversized files, pipes, folders and planted links.
#include "course/log/CourseLog.h"

#include "core/MacRomanFields.h"
#include "core/messages/ErrorKeys.h"
#include "core/messages/LumAlert.h"
#include "core/settings/AlertStoreReporter.h"
#include "course/CourseTestSupport.h"
#include "course/log/CourseLogFile.h"
#include "platform/files/FileSystem.h"
#include "support/TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The entries of done go straight in as subscripts, so each must be a valid index of
// activitiesDone. The count is always 12, whatever done holds.
CourseActivitiesInfo progress(const char* course, std::vector<int> done)
{
    CourseActivitiesInfo rec;
    lumtest::putText(rec.courseTheme, "General");
    lumtest::putText(rec.courseSet, "1Double");
    lumtest::putText(rec.course, course);
    for (int index : done)
        rec.activitiesDone[index] = 1;
    rec.numActivites = 12;
    return rec;
}

// Encodes to 688 bytes, two records of 344: "First" starts at offset 0 and "Second" at 344. The
// cut lengths and offsets in damageCases() rest on this layout, so a change of the record size has
// to be carried over there.
std::string twoRecords()
{
    return CourseLogFile::encode({progress("First", {0, 1}), progress("Second", {0})});
}

// Bytes without a single zero, so that no name in them is terminated: the same every run.
std::string garbage(std::size_t size)
{
    std::string bytes(size, '\0');
    // The seed has to be nonzero, because a xorshift state of zero stays zero for good.
    std::uint32_t state = 2463534242u;
    for (char& c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Setting the lowest bit makes each byte odd, and so never zero.
        c = static_cast<char>(state | 1u);
    }
    return bytes;
}

// readlink() writes no terminator, so the string is built from the returned length. A failure
// gives an empty string, and a target longer than the buffer would be cut at 4096 bytes.
std::string linkTarget(const std::string& link)
{
    char target[4096];
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
    return n < 0 ? std::string() : std::string(target, static_cast<std::size_t>(n));
}

/// What stands at a path itself ("file 12 bytes", "fifo", "folder", "link to …", "nothing").
std::string whatStandsAt(const std::string& path)
{
    // lstat() looks at the link itself, where stat() would describe its target. A failure of
    // lstat(), whatever its reason, reads as "nothing".
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return "nothing";
    if (S_ISLNK(st.st_mode))
        return "link to " + linkTarget(path);
    if (S_ISFIFO(st.st_mode))
        return "fifo";
    if (S_ISDIR(st.st_mode))
        return "folder";
    // With the size in the text, one string comparison checks both the kind and the length, as in
    // "file 344 bytes" for a single record.
    if (S_ISREG(st.st_mode))
        return "file " + std::to_string(st.st_size) + " bytes";
    return "something else";
}

// The file outside Ada's folder holds two sound records. A log that followed a planted link would
// therefore list "First" and "Second", and the comparison with the expected courses would fail.
class CourseLogDamage : public lumtest::CourseDataTest {
protected:
    void SetUp() override
    {
        CourseDataTest::SetUp();
        mFolder = logOn("Ada");
        mOutside = mData.root().write("outside/secret", twoRecords());
    }

    // The file name is appended directly, so mFolder has to end with a slash.
    std::string logPath() const { return mFolder + "CourseActivityLog"; }
    std::unique_ptr<CourseLog> makeLog() const
    {
        // Making the log is enough to read the file and deal with damage; the tests see the alert
        // and the new file without calling loadLog().
        return std::make_unique<CourseLog>(mFolder, "Ada", AlertStoreReporter::instance(), [] { return 6u; });
    }
    // keptAs is the bare file name as the alert shows it, not a path.
    std::string damagedText(const std::string& keptAs) const
    {
        return formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseLogDamaged), {"Ada", keptAs});
    }
    // Checks content and kind together: 688 bytes are the two records, still in a plain file
    // inside a real folder.
    void expectTheOutsideUntouched() const
    {
        EXPECT_EQ(lumtest::readAll(mOutside), twoRecords());
        EXPECT_EQ(whatStandsAt(mData.root().file("outside")), "folder");
        EXPECT_EQ(whatStandsAt(mData.root().file("outside/secret")), "file 688 bytes");
    }

    std::string mFolder;
    std::string mOutside;
};

// One row of the damage table. plant receives the log's path and the path of the outside file, and
// kept lists the surviving courses in file order, empty when nothing can be kept.
struct DamageCase {
    const char* label;
    std::function<void(const std::string& path, const std::string& outside)> plant;
    std::vector<std::string> kept; // the courses whose records survive
};

void writeBytes(const std::string& path, const std::string& bytes)
{
    // A failed ASSERT in a helper leaves only the helper; the test that called it goes on with the
    // failure recorded.
    ASSERT_EQ(platform::fs::writeFileAtomically(path, bytes), 0);
}

void makeSparse(const std::string& path, std::uint64_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(fd, 0);
    // Extending the file by ftruncate() writes no data, so 64 GiB take hardly any room where the
    // file system supports holes.
    EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    ::close(fd);
}

std::vector<DamageCase> damageCases()
{
    // A cut at 500 leaves 344 + 156 bytes: one whole record, which is kept, and a partial one,
    // which is dropped. A cut at 172 is half of the first record, so nothing is kept.
    return {
        {"a_500_byte_file_keeps_its_whole_record",
            [](const std::string& path, const std::string&) { writeBytes(path, twoRecords().substr(0, 500)); },
            {"First"}},
        {"half_a_record",
            [](const std::string& path, const std::string&) { writeBytes(path, twoRecords().substr(0, 172)); }, {}},
        {"a_name_that_runs_past_its_field",
            [](const std::string& path, const std::string&) {
                std::string bytes = twoRecords();
                // Offset 344 + 160 = 504 is where the second record's course field begins. Filling
                // all 80 bytes leaves no terminating zero, so that record is dropped while the
                // first one survives.
                bytes.replace(344 + 160, 80, std::string(80, 'x')); // the second record's course
                writeBytes(path, bytes);
            },
            {"First"}},
        {"garbage", [](const std::string& path, const std::string&) { writeBytes(path, garbage(688)); }, {}},
        {"sparse_64_GiB",
            [](const std::string& path, const std::string&) { makeSparse(path, std::uint64_t {64} << 30); }, {}},
        {"one_byte_over_the_limit",
            [](const std::string& path, const std::string&) {
                std::string bytes = twoRecords();
                // The file still begins with two sound records, yet none is expected back: a file
                // over the limit is rejected whole, not read up to the limit.
                bytes.resize(CourseLogFile::kMaxBytes + 1, '\0');
                writeBytes(path, bytes);
            },
            {}},
        {"fifo", [](const std::string& path, const std::string&) { ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0); }, {}},
        {"folder",
            [](const std::string& path, const std::string&) {
                // A folder cannot be read as a log, even though the file put inside it holds sound
                // records.
                ASSERT_TRUE(platform::fs::createFolders(path));
                writeBytes(path + "/inside", twoRecords());
            },
            {}},
        {"link_outside",
            [](const std::string& path, const std::string& outside) {
                // The target holds two sound records and still none is expected, since a link is
                // set aside without reading through it.
                ASSERT_EQ(::symlink(outside.c_str(), path.c_str()), 0);
            },
            {}},
    };
}

class CourseLogDamageTable : public CourseLogDamage, public ::testing::WithParamInterface<std::size_t> {
protected:
    const DamageCase& damageCase() const
    {
        // Built once on first use and never destroyed, so the reference returned stays valid for
        // the rest of the run.
        static const auto* cases = new std::vector<DamageCase>(damageCases());
        return (*cases)[GetParam()];
    }
};

std::string damageName(const ::testing::TestParamInfo<std::size_t>& info)
{
    return lumtest::testNamePart(damageCases()[info.param].label);
}

} // namespace

// Each row goes through the same course: plant the damage, let a first log repair it, use and
// release that log, then check the copy set aside, the single alert, the new file and a second
// log.
TEST_P(CourseLogDamageTable, IsSetAsideAndToldOnceKeepingEveryWholeSoundRecord)
{
    const std::string path = logPath();
    damageCase().plant(path, mOutside);
    // Taken before any log exists, because making one moves the planted thing away.
    const std::string planted = whatStandsAt(path);
    // Only plain files are read back. Opening a pipe for reading would wait for a writer, and the
    // 64 GiB file (64 × 2^30 = 68719476736 bytes) would have to fit in memory; for these the kind
    // and size must do.
    const std::string plantedBytes
        = planted.rfind("file", 0) == 0 && planted != "file 68719476736 bytes" ? lumtest::readAll(path) : std::string();

    std::vector<std::string> kept;
    {
        const auto log = makeLog();
        // What could be read is in the new file at once, before any save.
        EXPECT_EQ(whatStandsAt(path), "file " + std::to_string(344 * damageCase().kept.size()) + " bytes");
        // Names are copied into kept, which outlives the log, so they can still be compared after
        // its release.
        for (const CourseActivitiesInfo& rec : log->records())
            kept.push_back(rec.course.text().bytes());
        EXPECT_EQ(kept, damageCase().kept);
        if (!kept.empty()) {
            // Makes the surviving course current, so that the next line reads its flags. "First"
            // was written with flags 0 and 1, which shows that progress survives and not just the
            // name.
            log->addActivityCourse(kept[0], "1Double", "General", 12);
            EXPECT_TRUE(log->getActivityAtIndex(1));
        }
    }

    // Kept aside as it was: a link moved itself, a pipe or folder as they are, a file whole.
    EXPECT_EQ(whatStandsAt(path + ".corrupt"), planted);
    if (!plantedBytes.empty()) {
        EXPECT_EQ(lumtest::readAll(path + ".corrupt"), plantedBytes);
    }
    // The count must hold before the first alert is read, hence an ASSERT here.
    ASSERT_EQ(mAlerts.shown().size(), 1u);
    EXPECT_EQ(mAlerts.shown()[0].text, damagedText("CourseActivityLog.corrupt"));
    expectTheOutsideUntouched();

    // In its place the log's own file with what could be read, so nothing was lost by the saves.
    EXPECT_EQ(whatStandsAt(path), "file " + std::to_string(344 * damageCase().kept.size()) + " bytes");
    // Decoding the bytes on disk checks the file apart from the log's own list in memory.
    const CourseLogFile::Decoded now = CourseLogFile::decode(lumtest::readAll(path));
    EXPECT_FALSE(now.damaged);
    ASSERT_EQ(now.records.size(), damageCase().kept.size());
    for (std::size_t i = 0; i < now.records.size(); ++i)
        EXPECT_EQ(now.records[i].course.text().bytes(), damageCase().kept[i]);

    // Told once: the next log finds nothing wrong.
    const auto next = makeLog();
    // A new log on the repaired file finds the same records, and the alert count stays at one.
    EXPECT_EQ(next->records().size(), damageCase().kept.size());
    EXPECT_EQ(mAlerts.shown().size(), 1u);
}

// The range follows the size of the table, so a row added to damageCases() runs without a change
// here.
INSTANTIATE_TEST_SUITE_P(
    EveryDamage, CourseLogDamageTable, ::testing::Range<std::size_t>(0, damageCases().size()), damageName);

TEST_F(CourseLogDamage, AnEmptyFileHoldsNoRecordsAndIsNoDamage)
{
    // A length of zero is a valid log with no records, the state in which a new user's file
    // starts.
    writeBytes(logPath(), "");
    const auto log = makeLog();
    EXPECT_TRUE(log->loadLog());
    EXPECT_TRUE(log->records().empty());
    EXPECT_TRUE(mAlerts.shown().empty());
    EXPECT_EQ(whatStandsAt(logPath() + ".corrupt"), "nothing");
}

TEST_F(CourseLogDamage, ADamagedFileThatCannotBeMovedIsNeverReplaced)
{
    const std::string damaged = twoRecords().substr(0, 500);
    writeBytes(logPath(), damaged);
    // Takes up the names ".corrupt", ".corrupt2" and so on to ".corrupt99", which leaves the log
    // no name to move the damaged file to.
    for (int n = 1; n <= 99; ++n)
        writeBytes(logPath() + ".corrupt" + (n == 1 ? std::string() : std::to_string(n)), "an older copy");
    {
        const auto log = makeLog();
        EXPECT_FALSE(log->loadLog()); // told again: the file is still there, damaged
        ASSERT_EQ(log->records().size(), 1u); // what could be read works in memory
        log->addActivityCourse("First", "1Double", "General", 12);
        EXPECT_TRUE(log->getActivityAtIndex(0));
        // Gives the log a change worth writing, so the refusal on the next line is not for want of
        // data.
        log->setActivityAtIndex(5);
        EXPECT_FALSE(log->saveChanges());
    }
    // Read after the log's release, so the save on release has left the damaged bytes alone as
    // well.
    EXPECT_EQ(lumtest::readAll(logPath()), damaged);
    // One alert comes from making the log and one from loadLog(). The refused save adds none.
    ASSERT_EQ(mAlerts.shown().size(), 2u);
    const std::string text
        = formatWithStrings(LumAlert::errorText(ErrorKeys::kCourseLogDamagedNotKept), {std::string("Ada")});
    EXPECT_EQ(mAlerts.shown()[0].text, text);
    EXPECT_EQ(mAlerts.shown()[1].text, text);
}

TEST_F(CourseLogDamage, ASaveOverAPlantedLinkReplacesTheLinkAndLeavesItsTargetAlone)
{
    const auto log = makeLog();
    log->addActivityCourse("Planted", "1Double", "General", 12);
    // A record without a mark is not written, so the save needs this one to produce 344 bytes.
    log->setActivityAtIndex(0);

    // Planted while the program runs, after the log read its file.
    ASSERT_TRUE(platform::fs::removeFile(logPath()));
    // symlink() fails when the name is taken, and making the log has already created an empty file
    // there, hence the removal first.
    ASSERT_EQ(::symlink(mOutside.c_str(), logPath().c_str()), 0);
    EXPECT_TRUE(log->saveChanges());

    expectTheOutsideUntouched();
    // A plain file of one record shows that the save replaced the link itself; writing through it
    // would have changed the file outside.
    EXPECT_EQ(whatStandsAt(logPath()), "file 344 bytes");
    EXPECT_TRUE(mAlerts.shown().empty());
}
