// Image lists: the list's text format, the grid placement, the pictures' paths kept inside
// the shared-support folder, and what the display view shows in image mode.
#include "platform/files/FileSystem.h"
#include "reading/ChunkTestSupport.h"
#include "reading/engine/DisplayPicture.h"
#include "reading/images/DispImg.h"
#include "reading/images/ImageListFile.h"
#include "support/SizedPicture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <unistd.h>

namespace {

// Hands out a picture of the size given to each file name that exists; records what was asked.
class FakeLoader final : public PictureLoader {
public:
    // The path is recorded before any check, so a test can tell a path that was refused earlier
    // from one that was asked for and failed. A picture needs both an entry in sizes and a regular
    // file at the path; otherwise the result is null.
    std::shared_ptr<const Picture> load(const std::string& path) override
    {
        asked.push_back(path);
        const std::string name = platform::fs::lastComponent(path);
        const auto size = sizes.find(name);
        if (size == sizes.end() || !platform::fs::isRegularFile(path))
            return nullptr;
        return std::make_shared<lumtest::SizedPicture>(size->second.first, size->second.second);
    }
    // Keyed by the last path component alone, so cat.png and pics/cat.png share one entry and only
    // the file on disk tells them apart.
    std::map<std::string, std::pair<float, float>> sizes;
    std::vector<std::string> asked;
};

TEST(ImageListFile, ReadsTheColourLineAndThePictureLinesSkippingCommentsAndEmptyLines)
{
    // Each colour component is widened from 8 to 16 bits by 257, so 128 becomes 32896 and 255
    // becomes 65535. The sample also mixes line ends, has a last line without one, and writes a
    // folder with a backslash, which is read as a slash.
    const ImageListFile file = ImageListFile::parse("0, 128, 255\n"
                                                    "/LUMIVARRO IMAGE FILE\n"
                                                    "\n"
                                                    "\r\n"
                                                    "/ a comment, with commas, 1, 2\n"
                                                    "pics\\cat.png,0, 5, 5, 1500, 0\n"
                                                    "  my dog .png ,7,10,1,250ms,-3\r\n"
                                                    "last.png,1,2,3,4,5");
    EXPECT_EQ(file.background, (RGBColor {0, 128 * 257, 65535}));
    EXPECT_EQ(file.badLines, 0);
    ASSERT_EQ(file.pictures.size(), 3U);
    EXPECT_EQ(file.pictures[0], (ImageLine {platform::MacRomanText("pics/cat.png"), 0, 5, 5, 1500, 0}));
    // Leading blanks go, blanks before the comma belong to the path; a number ends at a non-digit.
    EXPECT_EQ(file.pictures[1], (ImageLine {platform::MacRomanText("my dog .png "), 7, 10, 1, 250, -3}));
    EXPECT_EQ(file.pictures[2], (ImageLine {platform::MacRomanText("last.png"), 1, 2, 3, 4, 5}));
}

TEST(ImageListFile, BadLinesAreSkippedAndCounted)
{
    // The colour line is good here, so the five counted lines are all picture lines. None of them
    // stops the reading: good.png, after the last bad one, is still found.
    const ImageListFile file = ImageListFile::parse("255,255,255\n"
                                                    "missing.png 0 5 5 100 0\n" // no comma at all
                                                    "short.png,0,5,5\n" // a field lacks its comma
                                                    "end.png,0,5,5,100,\n" // a comma at the line's end
                                                    "cr.png,0,5,5,\r100,0\n" // a comma before a line end
                                                    ",0,5,5,100,0\n" // no path
                                                    "good.png,0,1,1,100,0\n");
    EXPECT_EQ(file.badLines, 5);
    ASSERT_EQ(file.pictures.size(), 1U);
    EXPECT_EQ(file.pictures[0].path.bytes(), "good.png");
    EXPECT_EQ(file.background, (RGBColor {65535, 65535, 65535}));
}

TEST(ImageListFile, ABadColourLineLeavesBlackAndTheNextLineIsAPictureLine)
{
    // The first line is used up as the colour line even when it cannot be read. It counts as bad
    // once, and p.png is not mistaken for a second try at the colour.
    const ImageListFile file = ImageListFile::parse("white\np.png,0,1,1,10,0\n");
    EXPECT_EQ(file.badLines, 1);
    EXPECT_EQ(file.background, (RGBColor {}));
    ASSERT_EQ(file.pictures.size(), 1U);
    // Numbers outside 0 to 255 do not make the line bad; they are limited first, so 300 gives
    // 65535 and -4 gives 0.
    const ImageListFile bright = ImageListFile::parse("300,-4,255\n");
    EXPECT_EQ(bright.background, (RGBColor {65535, 0, 65535}));
}

TEST(ImageListFile, OnlyAColourLineGivesNoPictures)
{
    EXPECT_TRUE(ImageListFile::parse("10,20,30\n/LUMIVARRO IMAGE FILE\n").pictures.empty());
    EXPECT_TRUE(ImageListFile::parse("").pictures.empty());
}

TEST(ImageListFile, ALineLongerThan300BytesReadsAsSeveral)
{
    // 300 bytes without a line feed, then "x.png,...": the second piece is its own line.
    const std::string longComment = "/" + std::string(299, 'c');
    // The slash and 299 letters fill one piece exactly. If the line were read whole, x.png would
    // be part of the comment and the list would have no pictures.
    const ImageListFile file = ImageListFile::parse("1,2,3\n" + longComment + "x.png,0,1,1,10,0\n");
    ASSERT_EQ(file.pictures.size(), 1U);
    EXPECT_EQ(file.pictures[0].path.bytes(), "x.png");
}

TEST(ImageGrid, PlacesAPictureOnTheGridPulledBackToFit)
{
    // One grid step is a tenth of the view, here 64 across and 48 down. Below 5 the place is (n -
    // 1) steps, so 2 gives 64 and 4 gives 3 x 48 = 144; 5 centres the picture, (640 - 200) / 2 =
    // 220; above 5 it is n steps, so 6 gives 384. The result is then held between 0 and the view's
    // size less the picture's, here 440 and 380. The value 2000000000 checks that the
    // multiplication does not overflow 32 bits before that limit applies.
    struct Case {
        std::int32_t h;
        std::int32_t v;
        ImagePoint at;
    };
    // A 200 x 100 picture in a 640 x 480 view.
    const Case cases[] = {
        {10, 10, {440, 380}},
        {1, 1, {0, 0}},
        {9, 1, {440, 0}}, // 9 x 64 = 576 leaves no room for 200 points
        {6, 6, {384, 288}},
        {5, 5, {220, 190}},
        {2, 4, {64, 144}},
        {0, -3, {0, 0}}, // below 1: pulled back to the edge
        {11, 20, {440, 380}},
        {2000000000, 7, {440, 336}},
    };
    // The two axes are worked out separately, so each row holds two independent cases.
    for (const Case& c : cases) {
        EXPECT_EQ(DispImg::gridPosition(c.h, 640, 200), static_cast<std::int32_t>(c.at.x)) << c.h;
        EXPECT_EQ(DispImg::gridPosition(c.v, 480, 100), static_cast<std::int32_t>(c.at.y)) << c.v;
    }
    // A picture larger than the view starts at its edge.
    EXPECT_EQ(DispImg::gridPosition(5, 100, 300), 0);
}

class DispImgTest : public testing::Test {
protected:
    // Puts the pictures into the bundle's shared-support folder and makes the set's folder that
    // writeList writes into. The loader also knows a size for outside.png, though no such file is
    // made here: the test that writes it outside the folder would then see it load if its path
    // were let through.
    void SetUp() override
    {
        support = mData.bundle() + "/Contents/SharedSupport/";
        platform::fs::createFolders(support + "pics");
        for (const char* name : {"pics/cat.png", "dog.png", "wide.png"})
            mData.root().write(std::string("Lumivarro/Lumivarro.app/Contents/SharedSupport/") + name, "picture");
        loader.sizes
            = {{"cat.png", {200, 100}}, {"dog.png", {50.7f, 60.2f}}, {"wide.png", {1000, 10}}, {"outside.png", {5, 5}}};
        platform::fs::createFolders(mData.dataFolder() + "DrillText/Warm-up");
    }
    // Takes the name without its extension, as loadImgFromSet does, so both can be given the same
    // string.
    void writeList(const std::string& name, const std::string& text)
    {
        mData.root().write("Lumivarro/DrillText/Warm-up/" + name + ".txt", text);
    }

    lumtest::TempDataFolder mData;
    std::string support;
    FakeLoader loader;
};

TEST_F(DispImgTest, ADrillTextOfASetLoadsItsPicturesFromTheSharedSupportFolder)
{
    writeList("Pets", "255, 255, 255\n/LUMIVARRO IMAGE FILE\npics\\cat.png, 0, 5, 5, 1500, 0\ndog.png,0,1,10,250,9\n");
    DispImg list;
    list.loadImgFromSet("Warm-up", "Pets", loader);
    ASSERT_EQ(list.count(), 2);
    const ImageDef& cat = list.images()[0];
    EXPECT_TRUE(cat.image);
    // Compared with the canonical path because the list keeps paths with their links resolved, and
    // the temporary folder may itself be reached through one.
    EXPECT_EQ(cat.path, *platform::fs::canonical(support + "pics/cat.png"));
    EXPECT_EQ(cat.width, 200);
    EXPECT_EQ(cat.height, 100);
    EXPECT_EQ(cat.showMs, 1500);
    EXPECT_EQ(cat.background, (RGBColor {65535, 65535, 65535}));
    // The first picture is current right after loading, so this is the place of cat.png: grid 5, 5
    // centres 200 x 100 in 640 x 480.
    EXPECT_EQ(list.getPt(640, 480), (ImagePoint {220, 190}));
    const ImageDef& dog = list.images()[1];
    // 50.7 is cut to 50, where rounding would give 51.
    EXPECT_EQ(dog.width, 50); // whole points
    EXPECT_EQ(dog.height, 60);
    EXPECT_EQ(dog.reserved2, 9);
}

// The list is a drill text, stored in Mac Roman: its accented picture names are read so, also
// where their bytes would read as UTF-8 as well ("\u2014\u00C9" is "\u0443" in UTF-8).
TEST_F(DispImgTest, AccentedPictureNamesAreReadAsTheListsMacRoman)
{
    for (const char* name : {"Caf\u00E9.png", "\u2014\u00C9clair.png"}) {
        mData.root().write(std::string("Lumivarro/Lumivarro.app/Contents/SharedSupport/pics/") + name, "picture");
        loader.sizes[name] = {30, 40};
    }
    // The bytes are Mac Roman: 8E is the e with an acute accent, D1 the long dash and 83 the
    // capital E with an acute accent. The literal is split after \x83 because a hex escape takes
    // in every hex digit that follows, and the c of "clair" is one.
    writeList("Postres",
        "0, 0, 0\n/LUMIVARRO IMAGE FILE\npics/Caf\x8E.png,0,5,5,100,0\npics/\xD1\x83"
        "clair.png,0,5,5,100,0\n");
    DispImg list;
    list.loadImgFromSet("Warm-up", "Postres", loader);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.images()[0].path, *platform::fs::canonical(support + "pics/Caf\u00E9.png"));
    EXPECT_EQ(list.images()[1].path, *platform::fs::canonical(support + "pics/\u2014\u00C9clair.png"));
    for (const ImageDef& picture : list.images())
        EXPECT_TRUE(picture.image) << picture.path;
}

TEST_F(DispImgTest, HostilePathsAreSkippedAndNeverLoaded)
{
    const std::string outside = mData.root().write("outside.png", "picture");
    // Both links lie inside the support folder and their names look harmless; only resolving them
    // shows that they lead out. That is why checking the text of a path for ".." is not enough.
    ASSERT_EQ(::symlink(outside.c_str(), (support + "link.png").c_str()), 0);
    ASSERT_EQ(::symlink(mData.root().path().c_str(), (support + "up").c_str()), 0);
    // The dog.png line at the end is the control: it proves that the list was found and read, so
    // the absence of the others comes from their paths.
    writeList("Hostile",
        "0,0,0\n" + outside + ",0,1,1,10,0\n" // absolute
            + "../../outside.png,0,1,1,10,0\n" // climbing
            + "pics/../../../outside.png,0,1,1,10,0\n" + "pics\\..\\..\\x.png,0,1,1,10,0\n"
            + "link.png,0,1,1,10,0\n" // a link that leads out
            + "up/outside.png,0,1,1,10,0\n" // through a linked folder
            + "dog.png,0,1,1,10,0\n");
    DispImg list;
    list.loadImgFromSet("Warm-up", "Hostile", loader);
    // A refused path leaves no entry at all, unlike a picture that merely fails to load, which
    // keeps its place in the list.
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.images()[0].path, *platform::fs::canonical(support + "dog.png"));
    // One request in all, for dog.png: the refusal comes before the loader is called.
    ASSERT_EQ(loader.asked.size(), 1U);
    // picturePath is asked directly here, which also covers an empty path and one with a control
    // character.
    for (const char* path : {"a/..", "..", "/abs.png", "", "a\tb.png"})
        EXPECT_FALSE(DispImg::picturePath(support, path)) << path;
    EXPECT_TRUE(DispImg::picturePath(support, "pics/..cat.png")); // a name, not a climb
}

TEST_F(DispImgTest, APictureThatDoesNotLoadKeepsItsTimeAndTheSizeOfTheLineBefore)
{
    // No line is dropped when its picture is absent, so the time each one would have been shown
    // still counts. The size carries on from the entry before: 0 x 0 until pics/cat.png loads,
    // then 200 x 100 for gone.png.
    writeList("Gaps",
        "0,0,0\nnone.png,0,1,1,100,0\ncat.png,0,1,1,200,0\npics/cat.png,0,1,1,300,0\n"
        "gone.png,0,1,1,400,0\n");
    DispImg list;
    list.loadImgFromSet("Warm-up", "Gaps", loader);
    ASSERT_EQ(list.count(), 4);
    EXPECT_FALSE(list.images()[0].image);
    EXPECT_EQ(list.images()[0].width, 0); // nothing before it
    EXPECT_FALSE(list.images()[1].image); // cat.png is in pics/, not at the top
    EXPECT_TRUE(list.images()[2].image);
    EXPECT_FALSE(list.images()[3].image);
    EXPECT_EQ(list.images()[3].width, 200);
    EXPECT_EQ(list.images()[3].height, 100);
    EXPECT_EQ(list.images()[3].showMs, 400);
}

TEST_F(DispImgTest, AMissingOrUnreadableListOrAHostileNameGivesAnEmptyList)
{
    // This list exists so that the cases with ".." would find something to load if such names were
    // followed.
    writeList("Fine", "0,0,0\ndog.png,0,1,1,10,0\n");
    // A plain open of a pipe for reading waits until somebody writes, so a reader that did not
    // check the file's kind would hang this test.
    ASSERT_EQ(::mkfifo((mData.dataFolder() + "DrillText/Warm-up/Pipe.txt").c_str(), 0600), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"Warm-up", "Missing"}, {"Warm-up", "Pipe"}, {"..", "Fine"}, {"Warm-up", "../Warm-up/Fine"}, {"Nope", "Fine"}};
    for (const auto& [set, file] : cases) {
        // An empty list must still answer every call: no current picture, no step forward, and a
        // default point.
        DispImg list;
        list.loadImgFromSet(set, file, loader);
        EXPECT_TRUE(list.empty()) << set << "/" << file;
        EXPECT_EQ(list.getCurrentImage(), nullptr);
        EXPECT_FALSE(list.incrementImage());
        EXPECT_EQ(list.getPt(640, 480), (ImagePoint {}));
    }
}

TEST_F(DispImgTest, TheCurrentPictureOnlyMovesForwardAndStopsAtTheLast)
{
    DispImg list;
    // Loads from text and a folder given directly, without a drill text on disk. The three times
    // differ so that the current picture can be told by showMs.
    list.loadImgFromBytes("0,0,0\ndog.png,0,1,1,10,0\ndog.png,0,1,1,20,0\ndog.png,0,1,1,30,0\n", support, loader);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.getCurrentImage()->showMs, 10);
    EXPECT_TRUE(list.incrementImage());
    EXPECT_TRUE(list.incrementImage());
    // The refused step leaves the index at 2, so the last picture stays current and does not give
    // way to null.
    EXPECT_FALSE(list.incrementImage());
    EXPECT_EQ(list.currentIndex(), 2);
    EXPECT_EQ(list.getCurrentImage()->showMs, 30);
}

TEST_F(DispImgTest, TheViewPassesOverPicturesLargerThanItselfAndPlacesTheNextOnItsGrid)
{
    DispImg list;
    // The 1000-point picture cannot fit a 400-point view. It stands both before and after the one
    // that fits, to test passing over with and without a successor.
    list.loadImgFromBytes(
        "0,0,0\nwide.png,0,1,1,10,0\npics/cat.png,0,10,10,20,0\nwide.png,0,1,1,10,0\n", support, loader);
    ChunkRig rig; // a 400 x 300 view
    rig.mModel.setGraphicsList(&list);
    // Building the display picture moves the list itself: the index goes from 0 to 1 on the same
    // object the model was given.
    DisplayPicture picture = DisplayPicture::of(rig.mModel);
    EXPECT_TRUE(picture.imageMode);
    ASSERT_NE(picture.image, nullptr);
    EXPECT_EQ(list.currentIndex(), 1);
    // Grid 10 asks for 10 x 40 = 400 and 10 x 30 = 300, pulled back to 400 - 200 and 300 - 100.
    EXPECT_EQ(picture.imageAt, (ImagePoint {200, 200}));
    EXPECT_TRUE(picture.texts.empty());
    // This step lands on the last, too wide picture. With none after it the image is null, yet
    // image mode stays on.
    ASSERT_TRUE(list.incrementImage());
    picture = DisplayPicture::of(rig.mModel);
    EXPECT_EQ(picture.image, nullptr); // the last is too wide: nothing is drawn
    EXPECT_TRUE(picture.imageMode);

    DispImg empty;
    rig.mModel.setGraphicsList(&empty);
    EXPECT_EQ(DisplayPicture::of(rig.mModel).image, nullptr);
}

} // namespace
