/*
 * Checks the ObjUtils helpers, from unit conversion, byte classes and in-place string editing to
 * folder lookup, file copying and removal, date text and line reading. The value tests are tables
 * or direct calls, while the file tests work on real files in a TempDir and judge the result by
 * reading the disk back. Folder lookups take no path argument: they follow the bundle path that a
 * live TempDataFolder puts in place, so that object has to exist before the first lookup. Refusals
 * show as an empty string, false or a platform error code, and several tests also check that a
 * refusal left the disk as it was.
 */
#include "core/files/ObjUtils.h"

#include "core/MacRomanFields.h"
#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using lumtest::readAll;
using lumtest::TempDataFolder;
using lumtest::TempDir;

TEST(ObjUtilsSpeed, ConvertsBetweenUnits)
{
    struct Case {
        int value, from, to, expected;
    };
    // Unit 0 is words per minute. Going from 0 to 1 divides by 12, from 0 to 2 multiplies by 5 and
    // from 1 to 2 multiplies by 60, so 20 in unit 1 is 240 in unit 0 and 1200 in unit 2. Division
    // drops the remainder: 59 / 60 gives 0. Negative values are converted, not clamped: -25 / 5 is
    // -5.
    const Case cases[] = {
        {250, 0, 1, 20}, // 20.8 truncated
        {250, 0, 2, 1250},
        {1250, 2, 0, 250},
        {59, 2, 1, 0},
        {-25, 2, 0, -5},
        {20, 1, 0, 240},
        {20, 1, 2, 1200},
        {300, 0, 0, 300},
        {300, 7, 1, 25}, // an unknown source unit counts as WPM
        {300, 1, 3, 300}, // an unknown target leaves the value
        {300, 2, -1, 300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjUtils::speedConversion(c.value, c.from, c.to), c.expected)
            << c.value << " from " << c.from << " to " << c.to;
}

TEST(ObjUtilsNumbers, RoundDivNomRoundsOnTheFirstDecimal)
{
    struct Case {
        int n, d, expected;
    };
    // A quotient whose first decimal is 5 or more goes up: 15/10 is 1.5 and gives 2, 7/2 is 3.5
    // and gives 4, while 14/10 is 1.4 and stays 1. The table holds no negative operand and no zero
    // divisor, so it promises nothing about them.
    const Case cases[] = {{15, 10, 2}, {14, 10, 1}, {0, 7, 0}, {7, 2, 4}, {5, 3, 2}, {1000, 3, 333}, {2, 3, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ObjUtils::roundDivNom(c.n, c.d), c.expected) << c.n << "/" << c.d;
}

TEST(ObjUtilsNumbers, ColoursConvertBothWays)
{
    EXPECT_EQ(ObjUtils::colorFloatToInt(1.0f), 65535);
    // The product is truncated, not rounded: 0.5 * 65535 is 32767.5 and becomes 32767.
    EXPECT_EQ(ObjUtils::colorFloatToInt(0.5f), 32767);
    EXPECT_EQ(ObjUtils::colorFloatToInt(0.0f), 0);
    // The exact product is 65406.99...; rounded to single precision first it would be 65407.
    EXPECT_EQ(ObjUtils::colorFloatToInt(0x1.fefffep-1f), 65406);
    EXPECT_FLOAT_EQ(ObjUtils::colorIntToFloat(65535), 1.0f);
    // The fourth component takes no part in the comparison: 4 against 9 still counts as equal,
    // while a difference of 3 against 4 in the third one does not.
    EXPECT_TRUE(ObjUtils::equalColor({1, 2, 3, 4}, {1, 2, 3, 9}));
    EXPECT_FALSE(ObjUtils::equalColor({1, 2, 3, 4}, {1, 2, 4, 4}));
}

TEST(ObjUtilsNumbers, CopyFontTraitKeepsMarginAndStyle)
{
    FontRec from;
    from.fontColor = {1, 2, 3, 4};
    from.highlightFontColor = {5, 6, 7, 8};
    from.margin = 100;
    from.style = 1;
    from.size = 30;
    lumtest::putText(from.fontName, "Times");
    FontRec to;
    to.margin = 553;
    to.style = 0;
    // The old name is longer than the new one on purpose. If the copy wrote just the five letters
    // of "Times" without ending the field there, the tail of this name would show up in the
    // comparison below.
    lumtest::putText(to.fontName, "ArialMT-Longer");
    ObjUtils::copyFontTrait(to, from);
    // Size, font name and highlight colour come from the source, while margin and style stay as
    // the target had them. The differing start values (553 against 100, 0 against 1) make a plain
    // copy of the whole record fail here.
    EXPECT_EQ(to.size, 30);
    EXPECT_EQ(to.margin, 553);
    EXPECT_EQ(to.style, 0);
    EXPECT_EQ(to.fontName.text().bytes(), "Times");
    EXPECT_EQ(to.highlightFontColor.g, 6);
}

TEST(ObjUtilsCharacters, ClassifiesBytes)
{
    // The flags are separate classes, not steps of one scale: a comma, colon or semicolon is
    // punctuation but ends no sentence, a full stop ends a sentence but is not punctuation, and a
    // blank is in none of them.
    struct Case {
        unsigned char c;
        bool alpha, alnum, punct, sentence;
    };
    const Case cases[] = {
        {'a', true, true, false, false}, {'Z', true, true, false, false}, {'5', false, true, false, false},
        {',', false, false, true, false}, {':', false, false, true, false}, {';', false, false, true, false},
        {'.', false, false, false, true}, {'!', false, false, false, true}, {'?', false, false, false, true},
        {' ', false, false, false, false}, {0x8E, false, false, false, false}, // Mac Roman e with acute is not A to Z
    };
    for (const auto& c : cases) {
        // The cast to int makes a failure print the byte's number; 0x8E written as a character
        // would be unreadable in UTF-8 output.
        EXPECT_EQ(ObjUtils::validAlphaChar(c.c), c.alpha) << int(c.c);
        EXPECT_EQ(ObjUtils::validAlphaNumericChar(c.c), c.alnum) << int(c.c);
        EXPECT_EQ(ObjUtils::punctuation(c.c), c.punct) << int(c.c);
        EXPECT_EQ(ObjUtils::sentence(c.c), c.sentence) << int(c.c);
    }
    EXPECT_FALSE(ObjUtils::hasSentence(""));
    EXPECT_TRUE(ObjUtils::hasSentence("Done."));
    // The last character decides, so a blank after the full stop hides it. Callers that want
    // "Done. " to count have to strip the end first.
    EXPECT_FALSE(ObjUtils::hasSentence("Done. "));
    EXPECT_TRUE(ObjUtils::hasPunctuation("first,"));
    EXPECT_TRUE(ObjUtils::readOnlyName("# Standard"));
    // An empty name has no first character to judge and must answer false.
    EXPECT_FALSE(ObjUtils::readOnlyName(""));
    EXPECT_TRUE(ObjUtils::startsWithBlank(" x"));
}

TEST(ObjUtilsCharacters, RemovesCharacters)
{
    // With nothing but the unwanted character, the removal has to stop at the terminator: four are
    // counted and an empty string is left.
    char all[] = "xxxx";
    EXPECT_EQ(ObjUtils::removeCharFromBeginningOfString('x', all), 4);
    EXPECT_STREQ(all, "");
    char lead[] = "  two words  ";
    // Both calls edit the same array and answer how many characters they took away. The blank
    // between the words stays, since each call works from its end up to the first other character.
    EXPECT_EQ(ObjUtils::removeCharFromBeginningOfString(' ', lead), 2);
    EXPECT_EQ(ObjUtils::removeCharFromEndOfString(' ', lead), 2);
    EXPECT_STREQ(lead, "two words");
    // This array has no terminator, so the size argument is the sole limit. Of the first five
    // bytes two are carriage returns; the remaining three move to the front and the answer, 3, is
    // the new length. The caller must use that length, as the bytes after it are no longer
    // meaningful.
    char buffer[] = {'a', '\r', 'b', '\r', 'c', 'Z'};
    EXPECT_EQ(ObjUtils::removeCharFromBuffer('\r', buffer, 5), 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");
    EXPECT_EQ(buffer[5], 'Z'); // beyond size: untouched
    // Each doubled backslash is one character in memory. One slash replaces one backslash, so the
    // path keeps its length and can be changed in place; the drive letter and colon stay.
    char path[] = "C:\\Users\\me\\file.exp";
    ObjUtils::cleanMicrosoftPath(path);
    EXPECT_STREQ(path, "C:/Users/me/file.exp");
}

TEST(ObjUtilsFolders, FindsTheFoldersFromTheBundle)
{
    TempDataFolder data;
    EXPECT_EQ(ObjUtils::externalPath(), data.dataFolder());
    EXPECT_EQ(ObjUtils::internalPath(), data.resources());
    // The folder strings end in a slash, so callers append a name directly and must not add
    // another.
    EXPECT_EQ(ObjUtils::sharedSupport(), data.bundle() + "/Contents/SharedSupport/");
    char buffer[kPathBufferSize];
    ASSERT_TRUE(ObjUtils::getExternalDir(buffer));
    EXPECT_EQ(std::string(buffer), data.dataFolder());
    ASSERT_TRUE(ObjUtils::getInternalDir(buffer));
    EXPECT_EQ(std::string(buffer), data.resources());
}

TEST(ObjUtilsFolders, ProbesRefuseADataFolderWithoutAMacRomanPath)
{
    TempDataFolder data;
    EXPECT_TRUE(ObjUtils::hasExternalDir());
    EXPECT_TRUE(ObjUtils::hasInternalDir());
    // A data folder whose path has no Mac Roman form cannot be handed on.
    data.seams().setBundlePath(data.root().path() + "/\xe4\xb8\xad/Lumivarro.app");
    EXPECT_FALSE(ObjUtils::hasExternalDir());
    EXPECT_FALSE(ObjUtils::hasInternalDir());
    // The old text makes it visible that a failed call clears the buffer. A caller that ignores
    // the false answer then holds an empty string and not a stale path.
    char buffer[kPathBufferSize] = "left over";
    EXPECT_FALSE(ObjUtils::getExternalDir(buffer));
    EXPECT_STREQ(buffer, "");
    // One that is too long for a path with a name after it.
    data.seams().setBundlePath("/" + std::string(1030, 'd') + "/Lumivarro.app");
    EXPECT_FALSE(ObjUtils::hasExternalDir());
}

TEST(ObjUtilsFolders, PathBuildersRefuseBadNames)
{
    TempDataFolder data;
    EXPECT_EQ(ObjUtils::userFolderPath("Admin"), data.dataFolder() + "Users/Admin/");
    // Each of these would name no folder, another folder or a malformed one: nothing at all, the
    // parent, the Users folder itself, a path of two parts, a leading blank and a control
    // character.
    for (const char* bad : {"", "..", ".", "a/b", " lead", "x\ny"})
        EXPECT_EQ(ObjUtils::userFolderPath(bad), "") << bad;
    EXPECT_EQ(ObjUtils::userFolderPath(std::string(64, 'u')), "");
    // Without an extension the answer is a folder and ends in a slash; with one, as in the next
    // call, it is a file path and does not.
    EXPECT_EQ(ObjUtils::setPath("Tests", "# 1 - General"), data.dataFolder() + "Tests/# 1 - General/");
    EXPECT_EQ(ObjUtils::setPath("Drills3", "Mine", ".db"), data.dataFolder() + "Drills3/Mine.db");
    EXPECT_EQ(ObjUtils::setPath("Tests", "../Users"), "");
    EXPECT_EQ(ObjUtils::setPath("Tests", ".."), "");
}

TEST(ObjUtilsFolders, PlantedLinksLeadingOutsideNameNoFolder)
{
    TempDataFolder data;
    TempDir outside;
    outside.mkdir("home");
    data.root().mkdir("Lumivarro/Users/Real");
    data.root().mkdir("Lumivarro/Tests/Real");
    // The assertion returns from this lambda alone, so a link that could not be made is recorded
    // under its name while the test goes on. ASSERT_EQ needs a function returning void, which the
    // lambda is.
    const auto plant = [&](const std::string& target, const std::string& link) {
        ASSERT_EQ(::symlink(target.c_str(), (data.dataFolder() + link).c_str()), 0) << link;
    };
    plant(outside.file("home"), "Users/Mallory");
    plant(data.dataFolder() + "Users/Real", "Users/Alias"); // stays inside: an ordinary folder
    plant(outside.file("home"), "Tests/Elsewhere");
    plant(outside.file("home") + "/Set.db", "Drills3");

    EXPECT_EQ(ObjUtils::userFolderPath("Mallory"), "");
    // The answer keeps the name that was asked for and not the link's target, even though the
    // target is what decides whether the folder is accepted.
    EXPECT_EQ(ObjUtils::userFolderPath("Alias"), data.dataFolder() + "Users/Alias/");
    EXPECT_EQ(ObjUtils::userFolderPath("Real"), data.dataFolder() + "Users/Real/");
    EXPECT_EQ(ObjUtils::setPath("Tests", "Elsewhere"), "");
    EXPECT_EQ(ObjUtils::setPath("Tests", "Real"), data.dataFolder() + "Tests/Real/");
}

TEST(ObjUtilsFiles, CreatingAnExistingFileAnswersDuplicateAndKeepsIt)
{
    TempDir dir;
    const std::string path = dir.write("exists.txt", "keep me");
    std::string ref;
    // The path is handed back together with the duplicate error, so a caller can go on with the
    // file that is already there. Its content must survive, which rules out opening it in a
    // truncating mode.
    EXPECT_EQ(ObjUtils::createFileUsingCFURL(path, 0, 0, &ref), platform::kDupFNErr);
    EXPECT_EQ(ref, path);
    EXPECT_EQ(readAll(path), "keep me");

    const std::string fresh = dir.file("new.txt");
    ::umask(022);
    EXPECT_EQ(ObjUtils::createFileUsingCFURL(fresh, 0x54455854u, 0x4C554D49u, &ref), platform::kNoErr);
    struct stat st;
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    // Under the umask of 022 set above, 0666 & ~022 leaves 0644. The mask 07777 drops the file
    // type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0644u) << "in a folder closed to its group";
    EXPECT_EQ(ObjUtils::createFileUsingCFURL(dir.file("missing/x.txt"), 0, 0, nullptr), platform::kParentNotFoundErr);
    // A path that ends in a slash has no file name to create. It gets the same error as a missing
    // parent, although the folder itself exists. Both calls also show that the reference argument
    // may be null.
    EXPECT_EQ(ObjUtils::createFileUsingCFURL(dir.path() + "/", 0, 0, nullptr), platform::kParentNotFoundErr);

    EXPECT_EQ(ObjUtils::createFolderUsingCFURL(dir.path(), "Sub", &ref), platform::kNoErr);
    ASSERT_EQ(::stat(ref.c_str(), &st), 0);
    // 0755 is what the umask leaves of 0777, and 02000 is the set-group-ID bit on top. A change
    // that creates the folder with plain permissions loses that bit.
    EXPECT_EQ(st.st_mode & 07777, 02755u);
    EXPECT_EQ(ObjUtils::createFolderUsingCFURL(dir.path(), "Sub", &ref), platform::kDupFNErr);
    // A missing parent is reported and not created along the way.
    EXPECT_EQ(ObjUtils::createFolderUsingCFURL(dir.file("nope"), "Sub", &ref), platform::kParentNotFoundErr);
}

TEST(ObjUtilsFiles, CopyFolderKeepsFilesAlreadyThere)
{
    TempDir dir;
    dir.write("from/a.txt", "new a");
    dir.write("from/b.txt", "new b");
    dir.write("from/.hidden", "secret");
    dir.write("to/a.txt", "old a");
    // Skipping a.txt because it exists does not count as a failure. The answer is true and b.txt
    // still arrives.
    EXPECT_TRUE(ObjUtils::copyFolderFrom(dir.file("from"), dir.file("to")));
    EXPECT_EQ(readAll(dir.file("to/a.txt")), "old a");
    EXPECT_EQ(readAll(dir.file("to/b.txt")), "new b");
    EXPECT_FALSE(platform::fs::exists(dir.file("to/.hidden")));
    dir.mkdir("empty");
    // Both folders exist, yet a source with nothing in it answers false, so false does not by
    // itself mean that a copy went wrong.
    EXPECT_FALSE(ObjUtils::copyFolderFrom(dir.file("empty"), dir.file("to")));
}

TEST(ObjUtilsFiles, FolderCopiesAndRemovalsNeverReachThroughLinks)
{
    TempDir dir;
    TempDir outside;
    const std::string secret = outside.write("private/key.txt", "not for the data folder");
    outside.write("target/keep.txt", "outside");
    dir.write("from/a.txt", "a");
    // A link inside the source could pull a file from elsewhere into the data folder. The copy
    // passes over it and still succeeds with a.txt.
    ASSERT_EQ(::symlink(secret.c_str(), dir.file("from/planted.txt").c_str()), 0);
    dir.mkdir("to");
    ASSERT_EQ(::symlink(outside.file("target").c_str(), dir.file("linked").c_str()), 0);

    EXPECT_TRUE(ObjUtils::copyFolderFrom(dir.file("from"), dir.file("to")));
    EXPECT_EQ(readAll(dir.file("to/a.txt")), "a");
    EXPECT_FALSE(platform::fs::exists(dir.file("to/planted.txt")));
    // Here the destination itself is a link. Writing through it would put a.txt in the outside
    // folder, so the whole copy is refused.
    EXPECT_FALSE(ObjUtils::copyFolderFrom(dir.file("from"), dir.file("linked")));
    EXPECT_FALSE(platform::fs::exists(outside.file("target/a.txt")));

    // The second argument says whether the folder itself is kept. With true, a link is left in
    // place and what it points to is not emptied; with false, the link goes and its target stays.
    EXPECT_TRUE(ObjUtils::removeFolderWithFSRef(dir.file("linked"), true));
    EXPECT_TRUE(platform::fs::isSymbolicLink(dir.file("linked")));
    EXPECT_TRUE(ObjUtils::removeFolderWithFSRef(dir.file("linked"), false));
    EXPECT_FALSE(platform::fs::isSymbolicLink(dir.file("linked")));
    EXPECT_EQ(readAll(outside.file("target/keep.txt")), "outside");
    EXPECT_EQ(readAll(secret), "not for the data folder");
}

TEST(ObjUtilsFiles, CopyFileAnswersNoWhenNothingWasCopied)
{
    TempDir dir;
    dir.write("src.txt", "content");
    // The target starts out longer than the source, so a copy that overwrote without truncating
    // would leave the end of the old text behind.
    dir.write("dst.txt", "older and longer content");
    EXPECT_TRUE(ObjUtils::copyFileFrom(dir.file("src.txt"), dir.file("dst.txt")));
    EXPECT_EQ(readAll(dir.file("dst.txt")), "content");
    // A missing source must be noticed before the target is opened for writing; otherwise the
    // failed call would have emptied dst.txt.
    EXPECT_FALSE(ObjUtils::copyFileFrom(dir.file("missing.txt"), dir.file("dst.txt")));
    EXPECT_EQ(readAll(dir.file("dst.txt")), "content");
}

TEST(ObjUtilsFiles, RemovesWithoutInterpretingNames)
{
    TempDir dir;
    // Quotes, a semicolon and blanks would be split or run by a shell. The path therefore has to
    // go to the file functions as it is, not into a command line.
    const std::string odd = "it's; rm -rf x \"q\"";
    dir.write(odd + "/inner/file.txt", "x");
    dir.write("keep.txt", "x");
    ObjUtils::removeFolderWithPath(dir.file(odd).c_str());
    EXPECT_FALSE(platform::fs::exists(dir.file(odd)));
    EXPECT_TRUE(platform::fs::exists(dir.file("keep.txt")));
    ObjUtils::removeFileWithPath(dir.file("keep.txt").c_str());
    EXPECT_FALSE(platform::fs::exists(dir.file("keep.txt")));
    ObjUtils::removeFileWithPath(dir.file("keep.txt").c_str()); // missing: no error

    dir.write("level/a.txt", "a");
    dir.write("level/sub/b.txt", "b");
    // The answer is true although the folder is still there: its own files are gone, but this call
    // does not descend into sub. Compare removeFolderWithPath above, which took the inner folder
    // along.
    EXPECT_TRUE(ObjUtils::removeFolderWithFSRef(dir.file("level"), false));
    EXPECT_FALSE(platform::fs::exists(dir.file("level/a.txt")));
    EXPECT_TRUE(platform::fs::exists(dir.file("level/sub/b.txt"))); // a full subfolder stays

    // Hidden names are not in the folder's catalog: they stay, and so does their folder.
    dir.write("hidden/seen.txt", "x");
    dir.write("hidden/.unseen", "x");
    EXPECT_TRUE(ObjUtils::removeFolderWithFSRef(dir.file("hidden"), false));
    EXPECT_FALSE(platform::fs::exists(dir.file("hidden/seen.txt")));
    EXPECT_TRUE(platform::fs::exists(dir.file("hidden/.unseen")));

    dir.write("kept/a.txt", "a");
    dir.mkdir("kept/empty");
    // Keeping the folder still clears it, including an empty subfolder. The second call, with
    // false, then finds it empty and can remove it.
    EXPECT_TRUE(ObjUtils::removeFolderWithFSRef(dir.file("kept"), true));
    EXPECT_TRUE(platform::fs::isDirectory(dir.file("kept")));
    EXPECT_EQ(platform::fs::list(dir.file("kept"))->size(), 0u);
    EXPECT_TRUE(ObjUtils::removeFolderWithFSRef(dir.file("kept"), false));
    EXPECT_FALSE(platform::fs::exists(dir.file("kept")));
}

TEST(ObjUtilsExport, CheckOutSideAllowsOnlyImportExportInsideTheDataFolder)
{
    TempDataFolder data;
    const std::string df = data.dataFolder();
    platform::fs::createFolders(df + "ImportExport/deeper");
    platform::fs::createFolders(df + "ImportExportX");
    platform::fs::createFolders(df + "Users/Admin");
    TempDir outside;
    // The three links cross the border in different directions: from ImportExport to the outside,
    // from ImportExport into Users, and from the outside into ImportExport. They separate a check
    // of the resolved location from one that just compares the text of the path.
    ASSERT_EQ(::symlink(outside.path().c_str(), (df + "ImportExport/out").c_str()), 0);
    ASSERT_EQ(::symlink((df + "Users").c_str(), (df + "ImportExport/users").c_str()), 0);
    ASSERT_EQ(::symlink((df + "ImportExport").c_str(), outside.file("exchange").c_str()), 0);

    struct Case {
        std::string path;
        bool allowed;
    };
    const Case cases[] = {
        {df + "set.exp", false},
        {df + "ImportExport/set.exp", true},
        {df + "ImportExport/deeper/set.exp", true},
        {df + "ImportExportX/set.exp", false}, // merely named like it
        {df + "ImportExport/../Users/set.exp", false}, // climbs back out
        {df + "ImportExport/users/Admin/prefs", false}, // a link into the data folder
        {df + "ImportExport/out/set.exp", true}, // a link to outside is outside
        {df + "Users/Admin/set.exp", false},
        {df + "ImportExport", false}, // the folder itself is no file
        {outside.file("set.exp"), true},
        {outside.file("exchange/set.exp"), true}, // outside path leading to ImportExport
        {df + "Lumivarro.app/Contents/Resources/x.exp", false},
    };
    // None of the files named in the table is created, so the check has to give an answer for an
    // export that is yet to be written.
    for (const auto& c : cases)
        EXPECT_EQ(ObjUtils::checkOutSide(c.path), c.allowed) << c.path;
}

TEST(ObjUtilsDates, FormatsDatesAndTimesAsNewStrings)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The argument counts seconds from the start of 2001. The zone is set to UTC above because
    // another local zone could shift 0 into the last day of 2000.
    const std::string first = ObjUtils::formatDateDT(0);
    // January and February 2001 have 31 + 28 = 59 days, so day 59 counted from zero is 1 March.
    // The month is written first, and the added 13:07 does not change the day.
    const std::string later = ObjUtils::formatDateDT(86400u * 59 + 3600u * 13 + 60u * 7);
    EXPECT_EQ(first, "01/01/2001");
    EXPECT_EQ(later, "03/01/2001");
    EXPECT_EQ(ObjUtils::formatTimeDT(3600u * 13 + 60u * 7), "13:07");
}

TEST(ObjUtilsLines, ForkGetSReadsOneLineAtATime)
{
    TempDir dir;
    const std::string path = dir.write("lines.txt", "first\nsecond line\r\nx");
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // The size passed is the number of characters without the terminator: "second " fills all 7
    // and the closing zero takes the eighth byte. Unlike with fgets, the buffer must be one byte
    // larger than the size given.
    char buffer[8];
    ASSERT_NE(ObjUtils::forkGetS(buffer, 7, f), nullptr);
    EXPECT_STREQ(buffer, "first\n");
    ASSERT_NE(ObjUtils::forkGetS(buffer, 7, f), nullptr);
    EXPECT_STREQ(buffer, "second ");
    // A line that did not fit is continued by the next call, and its ending is kept as it was in
    // the file, carriage return included.
    ASSERT_NE(ObjUtils::forkGetS(buffer, 7, f), nullptr);
    EXPECT_STREQ(buffer, "line\r\n");
    ASSERT_NE(ObjUtils::forkGetS(buffer, 7, f), nullptr);
    EXPECT_STREQ(buffer, "x");
    // The last line came back without a line feed, and the null appears on the call after it, so a
    // loop until null loses no text.
    EXPECT_EQ(ObjUtils::forkGetS(buffer, 7, f), nullptr);
    std::fclose(f);
}

TEST(ObjUtilsLines, ImageListIsMarkedOnTheSecondLine)
{
    TempDataFolder data;
    const TempDir& root = data.root();
    root.write("Lumivarro/DrillText/Pictures/list.txt", "Title\rLUMIVARRO IMAGE FILE\n");
    root.write("Lumivarro/DrillText/Pictures/lf.txt", "Title\nthe LUMIVARRO IMAGE FILE here\nmore");
    root.write("Lumivarro/DrillText/Pictures/one.txt", "LUMIVARRO IMAGE FILE\n");
    root.write("Lumivarro/DrillText/Pictures/first.txt", "LUMIVARRO IMAGE FILE\nplain\n");
    // The set and file names are given bare; the DrillText folder and the .txt ending are added by
    // the function. The marker may stand anywhere in the second line, here between other words.
    EXPECT_TRUE(ObjUtils::isGraphicsFileFromSet("Pictures", "lf"));
    EXPECT_FALSE(ObjUtils::isGraphicsFileFromSet("Pictures", "list")); // one line: CR is no line feed
    EXPECT_FALSE(ObjUtils::isGraphicsFileFromSet("Pictures", "one"));
    EXPECT_FALSE(ObjUtils::isGraphicsFileFromSet("Pictures", "first"));
    EXPECT_FALSE(ObjUtils::isGraphicsFileFromSet("Pictures", "missing"));
    // A set name that would climb out of DrillText answers false, just as a missing file does.
    EXPECT_FALSE(ObjUtils::isGraphicsFileFromSet("..", "lf"));
}
