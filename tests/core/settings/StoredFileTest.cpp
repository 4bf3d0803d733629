/*
 * Runs a store that loads, peeks at and saves one value per file, and the policy that moves a
 * damaged file to a free ".corrupt" name. A typical case takes a rule set, alters the rule in
 * question, puts bytes in a temporary folder and checks three things: the returned status, the
 * bytes on disk and the messages caught by a recording reporter. The store object remembers things
 * between calls, such as a file it must not replace or a failure already told, so the order of
 * loads and saves inside a test matters. The final test covers the reporter that puts real message
 * texts in alerts.
 */
#include "core/settings/StoredFile.h"
#include "core/messages/ErrorKeys.h"

#include "core/StoreTestSupport.h"
#include "core/messages/LumAlert.h"
#include "core/settings/AlertStoreReporter.h"
#include "platform/files/FileSystem.h"
#include "platform/text/StringTables.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using lumtest::readAll;

namespace {

using Rules = StoredFileRules;

using Report = lumtest::StoreReport;
using lumtest::RecordingStoreReporter;

// A store of one text: a file "ok:<text>" holds it; anything else is damaged.
StoredFile<std::string>::Format textFormat()
{
    // The initializers go by position: bytes to value, value to bytes, then the defaults. Nullopt
    // from the first one is what makes a file damaged, so both "garbage" and "" are damaged here,
    // while "ok:held" gives "held".
    return {
        [](const std::string& bytes) -> std::optional<std::string> {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // plain prefix test.
            if (bytes.rfind("ok:", 0) != 0)
                return std::nullopt;
            // Drops the three bytes of the prefix. A bare "ok:" is therefore a good file that
            // holds an empty text.
            return bytes.substr(3);
        },
        [](const std::string& text) { return "ok:" + text; },
        [] { return std::string("default"); },
    };
}

// Like a settings file: a load may write the defaults, and a damaged file that cannot be moved
// gives way to the next save. An empty file goes to the decoder, which textFormat() makes a
// refusal. With a record size of 0 no file is ever too short. The message keys are plain words, so
// reports can be compared literally.
constexpr Rules kSettingsLike {
    .whenAbsent = Rules::WhenAbsent::WriteDefaults,
    .whenEmpty = Rules::WhenEmpty::Decode,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::ReplacedByTheNextSave,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::ToldOnceUntilASaveSucceeds,
    .naming = Rules::Naming::ByPath,
    .damagedKeptKey = "Kept",
    .damagedNotKeptKey = "NotKept",
    .saveFailedKey = "SaveFailed",
};

// Like the stores of results: nothing written at a load, a damaged file in place never replaced.
constexpr Rules kResultsLike {
    .whenAbsent = Rules::WhenAbsent::KeepAbsent,
    .whenEmpty = Rules::WhenEmpty::HoldsDefaults,
    .recordSize = 0,
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::NeverReplaced,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::ToldEveryTime,
    .naming = Rules::Naming::ByOwner,
    .damagedKeptKey = "Kept",
    .damagedNotKeptKey = "NotKept",
    .saveFailedKey = "SaveFailed",
};

// GoogleTest builds a new fixture for each test, so a test starts with its own folder and an empty
// list of reports. Loops inside a test get no such fresh start and have to clean up or make their
// own.
class StoredFileTest : public ::testing::Test {
protected:
    // Builds the name only; nothing stands there until a test or a store writes it.
    std::string path() const { return mDir.file("store"); }
    // Sorted because a folder lists its entries in no fixed order. Comparing the complete list
    // also catches stray temporary files and ".corrupt" copies. A folder that cannot be listed
    // gives an empty list.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        if (auto entries = platform::fs::list(mDir.path()))
            for (const auto& e : *entries)
                out.push_back(e.name);
        std::sort(out.begin(), out.end());
        return out;
    }
    // A folder in the file's place: nothing can be renamed over it.
    void blockTheFile() const
    {
        // An ordinary file has to go first, since no folder can be made under its name. The inner
        // folder keeps "store" from being empty, as an empty folder could be cleared away by a
        // simple remove.
        platform::fs::removeTree(path());
        mDir.mkdir("store/inside");
    }

    lumtest::TempDir mDir;
    RecordingStoreReporter mReporter;
};

} // namespace

// The first copy has no number and the second is numbered 2. With copies 1, 2 and 4 present the
// next one fills the gap at 3, and the one after that steps over 4 to 5. The search takes the
// first free name, not one past the highest.
TEST(StoredFilePolicy, SetsADamagedFileAsideUnderTheNextFreeName)
{
    const lumtest::TempDir dir;
    const std::string path = dir.write("classes", "one");
    // The result is the bare file name without its folder, the form in which messages name the
    // copy.
    EXPECT_EQ(StoredFilePolicy::setAsideDamaged(path), "classes.corrupt");
    // The call before moved the file away, so it has to be written again for each round.
    dir.write("classes", "two");
    EXPECT_EQ(StoredFilePolicy::setAsideDamaged(path), "classes.corrupt2");
    dir.write("classes.corrupt4", "four");
    dir.write("classes", "three");
    EXPECT_EQ(StoredFilePolicy::setAsideDamaged(path), "classes.corrupt3");
    dir.write("classes", "five");
    EXPECT_EQ(StoredFilePolicy::setAsideDamaged(path), "classes.corrupt5"); // past the earlier copy
    // Each copy has bytes of its own, which shows that no move landed on an earlier copy.
    EXPECT_EQ(readAll(path + ".corrupt"), "one");
    EXPECT_EQ(readAll(path + ".corrupt2"), "two");
    EXPECT_EQ(readAll(path + ".corrupt3"), "three");
    EXPECT_EQ(readAll(path + ".corrupt4"), "four");
    EXPECT_EQ(readAll(path + ".corrupt5"), "five");
    EXPECT_FALSE(platform::fs::exists(path));
    EXPECT_EQ(StoredFilePolicy::setAsideDamaged(path), ""); // nothing there to move
}

// A name counts as free only if nothing at all stands there, so the check must not follow links.
// Followed, a dangling link looks absent, and a rename onto its name would destroy it.
TEST(StoredFilePolicy, ANameIsTakenByWhateverStandsThereADanglingLinkToo)
{
    const lumtest::TempDir dir;
    const lumtest::TempDir outside;
    const std::string secret = outside.write("secret", "outside bytes");
    // An earlier damaged copy that was a link, whose target has gone since.
    ASSERT_EQ(::symlink(outside.file("gone").c_str(), dir.file("options.corrupt").c_str()), 0);
    // A FIFO takes the second name. It must be noticed without being opened, because opening one
    // for reading can wait for a writer without end.
    ASSERT_EQ(::mkfifo(dir.file("options.corrupt2").c_str(), 0666), 0);
    // The damaged thing itself: a link to a file outside.
    const std::string path = dir.file("options");
    ASSERT_EQ(::symlink(secret.c_str(), path.c_str()), 0);

    EXPECT_EQ(StoredFilePolicy::setAsideDamaged(path), "options.corrupt3");
    EXPECT_TRUE(platform::fs::isSymbolicLink(dir.file("options.corrupt"))); // still there
    EXPECT_TRUE(platform::fs::isSymbolicLink(dir.file("options.corrupt3"))); // moved as a link
    // Both paths resolve to the same outside file, so the link was renamed and its target was
    // neither moved nor copied.
    EXPECT_EQ(platform::fs::canonical(dir.file("options.corrupt3")), platform::fs::canonical(secret));
    // A check that follows links would also say "absent" for a link without a target; only this
    // one proves that the name is clear.
    EXPECT_FALSE(platform::fs::existsNoFollow(path));
    EXPECT_EQ(readAll(secret), "outside bytes");
}

TEST(StoredFilePolicy, GivesUpWhenEveryNameIsTaken)
{
    const lumtest::TempDir dir;
    const std::string path = dir.write("prefs", "bad");
    // Takes ".corrupt" for n = 1 and ".corrupt2" to ".corrupt99" for the rest, which is the whole
    // range of names tried.
    for (int n = 1; n <= 99; ++n)
        dir.write("prefs.corrupt" + (n == 1 ? std::string() : std::to_string(n)), "older");
    // The empty result means nothing was moved. It is the same answer as for a missing file, so a
    // caller that must tell the two apart has to look at the path itself.
    EXPECT_EQ(StoredFilePolicy::setAsideDamaged(path), "");
    EXPECT_EQ(readAll(path), "bad");
    EXPECT_FALSE(platform::fs::exists(path + ".corrupt100"));
}

TEST_F(StoredFileTest, AGoodFileIsReadWithoutAWordAndNothingIsWritten)
{
    mDir.write("store", "ok:held");
    StoredFile<std::string> file(textFormat(), kSettingsLike, mReporter);
    const auto loaded = file.load(path());
    EXPECT_EQ(loaded.found, StoredFileFound::Contents);
    EXPECT_EQ(loaded.value, "held");
    EXPECT_FALSE(loaded.defaultsWritten);
    EXPECT_TRUE(mReporter.reports.empty());
    // A rewritten file could still hold the same text, but a leftover temporary file or a copy
    // would show up here.
    EXPECT_EQ(names(), std::vector<std::string> {"store"});
}

TEST_F(StoredFileTest, ADamagedFileIsSetAsideReportedOnceAndTheDefaultsTakeItsPlace)
{
    struct Case {
        const char* what;
        std::function<void(const lumtest::TempDir&)> damage;
    };
    // Three roads to the same outcome: the decoder refuses the text, the empty file reaches that
    // decoder and lacks the prefix, and a folder at the path cannot be read as a file.
    const Case cases[] = {
        {"undecodable", [](const lumtest::TempDir& d) { d.write("store", "garbage"); }},
        {"empty", [](const lumtest::TempDir& d) { d.write("store", ""); }},
        {"unreadable", [](const lumtest::TempDir& d) { d.mkdir("store/inside"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const lumtest::TempDir dir;
        // With the first name taken, the damaged thing has to land on "store.corrupt2" and leave
        // this copy alone.
        dir.write("store.corrupt", "an earlier one");
        c.damage(dir);
        RecordingStoreReporter reporter;
        StoredFile<std::string> file(textFormat(), kSettingsLike, reporter);

        const auto loaded = file.load(dir.file("store"));
        // The status tells what the load met, not what is there afterwards: by now a good file
        // with the defaults stands at the path.
        EXPECT_EQ(loaded.found, StoredFileFound::DamagedSetAside);
        EXPECT_EQ(loaded.value, "default");
        EXPECT_TRUE(loaded.defaultsWritten);
        EXPECT_EQ(readAll(dir.file("store")), "ok:default");
        EXPECT_EQ(readAll(dir.file("store.corrupt")), "an earlier one");
        // Only the existence is checked, because in the "unreadable" case the thing set aside is a
        // folder and has no bytes to compare.
        EXPECT_TRUE(platform::fs::exists(dir.file("store.corrupt2")));
        EXPECT_EQ(reporter.reports, (std::vector<Report> {{"Kept", {dir.file("store"), "store.corrupt2"}}}));

        // Set aside once: the next load finds the defaults' file and says nothing.
        EXPECT_EQ(file.load(dir.file("store")).found, StoredFileFound::Contents);
        EXPECT_EQ(reporter.reports.size(), 1u);
    }
}

TEST_F(StoredFileTest, MessagesNameThePathTheOwnerOrNothing)
{
    // The naming rule settles what stands before the name of the copy: the full path, the owner or
    // nothing at all. The copy's name stays the last argument.
    const struct {
        Rules::Naming naming;
        std::vector<std::string> keptArguments;
    } cases[] = {
        {Rules::Naming::ByPath, {path(), "store.corrupt"}},
        {Rules::Naming::ByOwner, {"Ann", "store.corrupt"}},
        {Rules::Naming::Unnamed, {"store.corrupt"}},
    };
    for (const auto& c : cases) {
        // Frees the first name again; otherwise the second round would report "store.corrupt2".
        platform::fs::removeFile(path() + ".corrupt");
        mDir.write("store", "garbage");
        mReporter.reports.clear();
        Rules rules = kResultsLike;
        rules.naming = c.naming;
        // The owner is passed in each round, though only ByOwner puts it in the message.
        StoredFile<std::string> file(textFormat(), rules, mReporter, "Ann");
        (void)file.load(path());
        // The next line indexes the list, so a wrong count must end the test here.
        ASSERT_EQ(mReporter.reports.size(), 1u);
        EXPECT_EQ(mReporter.reports[0], (Report {"Kept", c.keptArguments}));
    }
}

TEST_F(StoredFileTest, WithoutAFileTheDefaultsAreWrittenOnlyWhenTheRulesSaySo)
{
    StoredFile<std::string> writing(textFormat(), kSettingsLike, mReporter);
    const auto created = writing.load(path());
    EXPECT_EQ(created.found, StoredFileFound::NoFile);
    EXPECT_TRUE(created.defaultsWritten);
    EXPECT_EQ(readAll(path()), "ok:default");

    // Takes away the defaults just written, so that the second store also meets a missing file.
    platform::fs::removeFile(path());
    StoredFile<std::string> keeping(textFormat(), kResultsLike, mReporter, "Ann");
    const auto absent = keeping.load(path());
    EXPECT_EQ(absent.found, StoredFileFound::NoFile);
    EXPECT_EQ(absent.value, "default");
    EXPECT_FALSE(absent.defaultsWritten);
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(mReporter.reports.empty());
}

TEST_F(StoredFileTest, AnEmptyFileCanHoldTheDefaults)
{
    mDir.write("store", "");
    StoredFile<std::string> file(textFormat(), kResultsLike, mReporter, "Ann");
    const auto loaded = file.load(path());
    EXPECT_EQ(loaded.found, StoredFileFound::Contents);
    // This decoder refuses empty bytes, so getting the defaults without a report shows that it was
    // passed over. The status is still Contents, since a file is there and is not damaged.
    EXPECT_EQ(loaded.value, "default");
    EXPECT_TRUE(mReporter.reports.empty());
    EXPECT_EQ(readAll(path()), ""); // left as it is until the next save
}

TEST_F(StoredFileTest, AShortRecordIsZeroFilledOrDamagedAsTheRulesSay)
{
    Rules rules = kSettingsLike;
    rules.recordSize = 8;
    std::string seen;
    StoredFile<std::string>::Format format = textFormat();
    // Accepts whatever it gets and notes it down, so in this test damage can come only from the
    // record size. The note is captured by reference and has to outlive the stores.
    format.decode = [&seen](const std::string& bytes) -> std::optional<std::string> {
        seen = bytes;
        return bytes;
    };

    rules.whenShort = Rules::WhenShort::ZeroFilled;
    mDir.write("store", "abc");
    StoredFile<std::string> filling(format, rules, mReporter);
    EXPECT_EQ(filling.load(path()).found, StoredFileFound::Contents);
    // Five zero bytes bring "abc" up to the record size of 8. The explicit length is needed
    // because the text would otherwise end at its first zero.
    EXPECT_EQ(seen, std::string("abc\0\0\0\0\0", 8));
    mDir.write("store", "abcdefghij"); // a longer one is the decoder's to cut
    EXPECT_EQ(filling.load(path()).value, "abcdefghij");

    rules.whenShort = Rules::WhenShort::Damaged;
    // Emptied so that a call of the decoder would leave a trace. The seven bytes written next are
    // one short of the record.
    seen.clear();
    mDir.write("store", "abcdefg");
    StoredFile<std::string> refusing(format, rules, mReporter);
    EXPECT_EQ(refusing.load(path()).found, StoredFileFound::DamagedSetAside);
    EXPECT_EQ(seen, ""); // never decoded
    EXPECT_EQ(readAll(path() + ".corrupt"), "abcdefg");
}

TEST_F(StoredFileTest, AFileOverTheLimitIsDamagedWithoutBeingDecoded)
{
    Rules rules = kSettingsLike;
    // The limit is inclusive: 8 bytes are still read, 9 are damaged.
    rules.maxBytes = 8;
    bool decoded = false;
    StoredFile<std::string>::Format format = textFormat();
    format.decode = [&decoded](const std::string& bytes) -> std::optional<std::string> {
        decoded = true;
        return bytes;
    };
    StoredFile<std::string> file(format, rules, mReporter);

    mDir.write("store", "12345678");
    EXPECT_EQ(file.load(path()).value, "12345678"); // at the limit: read
    // The load above has set the flag, so it must be cleared to say anything about the next one.
    decoded = false;
    mDir.write("store", "123456789");
    EXPECT_EQ(file.load(path()).found, StoredFileFound::DamagedSetAside);
    EXPECT_FALSE(decoded);
    // The file is kept whole, with the bytes beyond the limit.
    EXPECT_EQ(readAll(path() + ".corrupt"), "123456789");
}

TEST_F(StoredFileTest, AnEmptyFileIsDecodedHoldsTheDefaultsOrIsDamagedAsTheRulesSay)
{
    const struct {
        Rules::WhenEmpty whenEmpty;
        StoredFileFound found;
        std::size_t reports;
    } cases[] = {
        {Rules::WhenEmpty::Decode, StoredFileFound::Contents, 0}, // this decoder takes it
        {Rules::WhenEmpty::HoldsDefaults, StoredFileFound::Contents, 0},
        {Rules::WhenEmpty::Damaged, StoredFileFound::DamagedSetAside, 1},
    };
    for (const auto& c : cases) {
        platform::fs::removeFile(path() + ".corrupt");
        mDir.write("store", "");
        RecordingStoreReporter reporter;
        Rules rules = kSettingsLike;
        rules.whenEmpty = c.whenEmpty;
        StoredFile<std::string>::Format format = textFormat();
        // Takes empty bytes too and marks its result, so "read:" in the value proves that the
        // decoder ran.
        format.decode = [](const std::string& bytes) -> std::optional<std::string> { return "read:" + bytes; };
        StoredFile<std::string> file(format, rules, reporter);
        const auto loaded = file.load(path());
        EXPECT_EQ(loaded.found, c.found);
        // Two of the rules give the same default value; the status and the number of reports tell
        // them apart.
        EXPECT_EQ(loaded.value, c.whenEmpty == Rules::WhenEmpty::Decode ? "read:" : "default");
        EXPECT_EQ(reporter.reports.size(), c.reports);
    }
}

TEST_F(StoredFileTest, ADecoderThatRunsOutOfMemoryLeavesTheFileDamagedNotThrown)
{
    StoredFile<std::string>::Format format = textFormat();
    // The exception must not leave the store: a file too large to decode counts as damaged, like
    // one that is refused.
    format.decode = [](const std::string&) -> std::optional<std::string> { throw std::bad_alloc(); };
    StoredFile<std::string> file(format, kSettingsLike, mReporter);
    mDir.write("store", "ok:huge");
    // Peeking first shows that it survives the exception as well and leaves the file for the load
    // to set aside.
    EXPECT_EQ(file.peek(path()), std::nullopt);
    const auto loaded = file.load(path());
    EXPECT_EQ(loaded.found, StoredFileFound::DamagedSetAside);
    EXPECT_EQ(readAll(path() + ".corrupt"), "ok:huge");
}

TEST_F(StoredFileTest, ADamagedFileThatCannotBeMovedIsNeverOverwrittenByTheDefaults)
{
    // Both rule sets behave alike at the load. They part ways at the next save, which the
    // following test covers.
    for (const Rules& rules : {kSettingsLike, kResultsLike}) {
        // Clears away the names taken in the round before. The folder goes with its contents, so
        // it has to be made again.
        platform::fs::removeTree(mDir.path());
        platform::fs::createFolders(mDir.path());
        lumtest::takeEveryCorruptName(path());
        mDir.write("store", "garbage");
        RecordingStoreReporter reporter;
        StoredFile<std::string> file(textFormat(), rules, reporter, "Ann");

        const auto loaded = file.load(path());
        EXPECT_EQ(loaded.found, StoredFileFound::DamagedInPlace);
        EXPECT_EQ(loaded.value, "default");
        // Writing the defaults now would destroy the sole copy of the damaged bytes.
        EXPECT_FALSE(loaded.defaultsWritten);
        EXPECT_EQ(readAll(path()), "garbage");
        ASSERT_EQ(reporter.reports.size(), 1u);
        EXPECT_EQ(reporter.reports[0].key, "NotKept");
    }
}

TEST_F(StoredFileTest, AFileLeftInPlaceIsReplacedByTheNextSaveOrNeverAsTheRulesSay)
{
    lumtest::takeEveryCorruptName(path());
    mDir.write("store", "garbage");
    StoredFile<std::string> replacing(textFormat(), kSettingsLike, mReporter);
    (void)replacing.load(path());
    // Not held back, because this rule set lets the next save replace a file that could not be
    // moved.
    EXPECT_FALSE(replacing.heldBack(path()));
    EXPECT_EQ(replacing.save(path(), "changed"), StoredFileSave::Saved);
    EXPECT_EQ(readAll(path()), "ok:changed");

    // The ".corrupt" names are still taken from the first half, so this file has to stay in place
    // too.
    mDir.write("store", "garbage");
    mReporter.reports.clear();
    StoredFile<std::string> refusing(textFormat(), kResultsLike, mReporter, "Ann");
    (void)refusing.load(path());
    EXPECT_TRUE(refusing.heldBack(path()));
    EXPECT_EQ(refusing.save(path(), "changed"), StoredFileSave::HeldBack);
    EXPECT_EQ(refusing.save(path(), "changed"), StoredFileSave::HeldBack);
    EXPECT_EQ(readAll(path()), "garbage");
    // One message comes from the load and one from each refused save, since this rule set tells
    // failures every time. There is no copy, so the owner is the sole argument.
    EXPECT_EQ(mReporter.reports,
        (std::vector<Report> {{"NotKept", {"Ann"}}, {"SaveFailed", {"Ann"}}, {"SaveFailed", {"Ann"}}}));

    // Repaired by hand: the next load finds it good, and saves go through again.
    mDir.write("store", "ok:mended");
    // The store goes on refusing until a load finds the file good, so this load has to come before
    // the save.
    EXPECT_EQ(refusing.load(path()).value, "mended");
    EXPECT_EQ(refusing.save(path(), "changed"), StoredFileSave::Saved);
    EXPECT_EQ(readAll(path()), "ok:changed");
}

TEST_F(StoredFileTest, AFailedSaveIsReportedOnceUntilASaveSucceeds)
{
    StoredFile<std::string> file(textFormat(), kSettingsLike, mReporter);
    blockTheFile();
    EXPECT_EQ(file.save(path(), "a"), StoredFileSave::Failed);
    EXPECT_EQ(file.save(path(), "b"), StoredFileSave::Failed);
    // Two failures, one message: the second is held back because no save has succeeded in between.
    EXPECT_EQ(mReporter.reports, (std::vector<Report> {{"SaveFailed", {path()}}}));

    platform::fs::removeTree(path());
    // A success ends the silence, so the failure after it is told again and makes the second
    // report.
    EXPECT_EQ(file.save(path(), "c"), StoredFileSave::Saved);
    blockTheFile();
    EXPECT_EQ(file.save(path(), "d"), StoredFileSave::Failed);
    EXPECT_EQ(mReporter.reports.size(), 2u);

    // Another file of the same store is told of on its own.
    EXPECT_EQ(file.save(mDir.file("store/inside"), "e"), StoredFileSave::Failed);
    // Silence is kept for each path on its own. This was the first failure for "store/inside",
    // itself a folder, so it is told although "store" is already silenced.
    EXPECT_EQ(mReporter.reports.size(), 3u);
}

TEST_F(StoredFileTest, FailedSavesAreToldAsTheRulesSay)
{
    // Three failed saves in a row give one, three or no messages. The status stays Failed
    // throughout, so a caller learns of the failure even when nobody is told.
    const struct {
        Rules::SaveFailures failures;
        std::size_t toldAfterThree;
    } cases[] = {
        {Rules::SaveFailures::ToldOnceUntilASaveSucceeds, 1},
        {Rules::SaveFailures::ToldEveryTime, 3},
        {Rules::SaveFailures::NotTold, 0},
    };
    // Blocking once is enough for all the rounds, as no save gets through to change anything.
    blockTheFile();
    for (const auto& c : cases) {
        Rules rules = kSettingsLike;
        rules.saveFailures = c.failures;
        RecordingStoreReporter reporter;
        StoredFile<std::string> file(textFormat(), rules, reporter);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(file.save(path(), "x"), StoredFileSave::Failed);
        EXPECT_EQ(reporter.reports.size(), c.toldAfterThree);
    }
}

TEST_F(StoredFileTest, SavesLeaveNoTemporaryFileBehind)
{
    StoredFile<std::string> file(textFormat(), kSettingsLike, mReporter);
    EXPECT_EQ(file.save(path(), "one"), StoredFileSave::Saved);
    EXPECT_EQ(file.save(path(), "two"), StoredFileSave::Saved);
    EXPECT_EQ(names(), std::vector<std::string> {"store"});
    EXPECT_EQ(readAll(path()), "ok:two");

    blockTheFile();
    EXPECT_EQ(file.save(path(), "three"), StoredFileSave::Failed);
    EXPECT_EQ(names(), std::vector<std::string> {"store"});
    // A temporary file written into the blocking folder by the failed save would make this 2.
    EXPECT_EQ(platform::fs::list(path())->size(), 1u); // only "inside"
}

TEST_F(StoredFileTest, AStoreThatOnlyReplacesNeverCreatesItsFileBySaving)
{
    Rules rules = kSettingsLike;
    rules.saving = Rules::Saving::OnlyReplacesAnExistingFile;
    StoredFile<std::string> file(textFormat(), rules, mReporter);
    // A missing file has a status apart from Failed, and no message goes with it.
    EXPECT_EQ(file.save(path(), "x"), StoredFileSave::NoFile);
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(mReporter.reports.empty());

    EXPECT_TRUE(file.load(path()).defaultsWritten); // a load still makes it
    // The same save goes through now, because the load has made the file it may replace.
    EXPECT_EQ(file.save(path(), "x"), StoredFileSave::Saved);
    EXPECT_EQ(readAll(path()), "ok:x");
}

TEST_F(StoredFileTest, AStoreThatStartsOverLeavesADamagedFileToTheNextSave)
{
    Rules rules = kSettingsLike;
    rules.whenAbsent = Rules::WhenAbsent::KeepAbsent;
    // No copy is made and no hold is set: the load gives the defaults, and the next save
    // overwrites the damaged bytes.
    rules.whenDamaged = Rules::WhenDamaged::StartOver;
    mDir.write("store", "garbage");
    StoredFile<std::string> file(textFormat(), rules, mReporter);
    const auto loaded = file.load(path());
    EXPECT_EQ(loaded.found, StoredFileFound::DamagedIgnored);
    EXPECT_EQ(loaded.value, "default");
    EXPECT_EQ(names(), std::vector<std::string> {"store"});
    EXPECT_TRUE(mReporter.reports.empty());
    EXPECT_EQ(file.save(path(), "fresh"), StoredFileSave::Saved);
    EXPECT_EQ(readAll(path()), "ok:fresh");
}

TEST_F(StoredFileTest, PeekingChangesNothingAndTellsNobody)
{
    StoredFile<std::string> file(textFormat(), kSettingsLike, mReporter);
    // Under these rules a load would write the defaults here, and would move the garbage aside in
    // the step below. Peeking answers nullopt in both cases and leaves the folder alone.
    EXPECT_EQ(file.peek(path()), std::nullopt);
    mDir.write("store", "garbage");
    EXPECT_EQ(file.peek(path()), std::nullopt);
    EXPECT_EQ(names(), std::vector<std::string> {"store"});
    mDir.write("store", "ok:seen");
    EXPECT_EQ(file.peek(path()), "seen");
    EXPECT_TRUE(mReporter.reports.empty());
}

TEST(AlertStoreReporter, ShowsTheErrorTableTextWithItsArguments)
{
    platform::StringTables::instance().setFolder(LUM_SOURCE_RESOURCES_DIR "/strings");
    platform::RecordingAlertPresenter alerts;
    platform::setAlertPresenter(&alerts);
    AlertStoreReporter::instance().report(ErrorKeys::kSettingsFileDamaged, {"/data/prefs", "prefs.corrupt"});
    AlertStoreReporter::instance().report(ErrorKeys::kClassesSaveErr, {});
    // The presenter is a local object, so it must be taken out before the test returns, which the
    // ASSERT below can do early.
    platform::setAlertPresenter(nullptr);

    ASSERT_EQ(alerts.shown().size(), 2u);
    // The two arguments fill the text in order: first the path, then the name of the copy.
    EXPECT_EQ(alerts.shown()[0].text,
        "The settings file /data/prefs could not be read, so the settings it held are back to "
        "their defaults. The damaged file has been kept beside it as prefs.corrupt.");
    EXPECT_EQ(alerts.shown()[0].style, platform::AlertStyle::Warning);
    EXPECT_EQ(alerts.shown()[1].text, LumAlert::errorText(ErrorKeys::kClassesSaveErr));
}
