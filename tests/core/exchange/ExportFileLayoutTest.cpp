// The byte layout of set export files: the section header and the file records.

#include "core/exchange/ExportFileLayout.h"
#include "core/exchange/ExportSectionHeader.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(ExportFileLayoutTest, HeaderFieldsSitAtTheirOffsets)
{
    // Type 21, count 2 and body size 83 are passed in. The version is not, and comes out as 1.
    const std::string image
        = encodeExportSectionHeader(makeExportSectionHeader(21, 2, platform::MacRomanText("Set A"), 83));
    // 12 bytes of numbers, a name field of 100 at offset 12, the 4-byte body size at 112 and 200
    // zero bytes from 116 make 316.
    ASSERT_EQ(image.size(), 316u);
    // Numbers are stored lowest byte first, 21 being 0x15. The s suffix keeps the zero bytes, at
    // which a plain literal would end.
    EXPECT_EQ(image.substr(0, 12), "\x15\0\0\0\x01\0\0\0\x02\0\0\0"s); // type, version, zero, count
    EXPECT_EQ(image.substr(12, 6), "Set A\0"s);
    EXPECT_EQ(image.substr(18, 94), std::string(94, '\0'));
    EXPECT_EQ(image.substr(112, 4), "\x53\0\0\0"s); // body size 83
    EXPECT_EQ(image.substr(116), std::string(200, '\0'));

    const auto back = decodeExportSectionHeader(image);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type, 21u);
    EXPECT_EQ(back->version, 1u);
    EXPECT_EQ(back->count, 2u);
    EXPECT_EQ(back->bodySize, 83u);
    EXPECT_EQ(exportSectionName(*back), platform::MacRomanText("Set A"));
    EXPECT_FALSE(decodeExportSectionHeader(image.substr(0, 315)));
}

TEST(ExportFileLayoutTest, NamesAreCutToTheirFieldAndAnUnterminatedFieldNamesNothing)
{
    const std::string longName(150, 'n');
    // One byte of the 100-byte name field is kept for the closing zero, so 150 letters are cut to
    // 99. The optional last argument sets a lower limit, here 98.
    EXPECT_EQ(exportSectionName(makeExportSectionHeader(20, 1, platform::MacRomanText(longName), 0)),
        platform::MacRomanText(std::string(99, 'n')));
    EXPECT_EQ(exportSectionName(makeExportSectionHeader(22, 1, platform::MacRomanText(longName), 0, 98)),
        platform::MacRomanText(std::string(98, 'n')));

    std::string image = encodeExportSectionHeader(makeExportSectionHeader(21, 0, platform::MacRomanText(""), 0));
    // Fills the whole field and leaves no closing zero. The header still decodes, but its name is
    // nothing, so reading never runs on into the body size behind the field.
    image.replace(12, 100, std::string(100, 'x'));
    const auto header = decodeExportSectionHeader(image);
    ASSERT_TRUE(header);
    EXPECT_FALSE(exportSectionName(*header));
}

TEST(ExportFileLayoutTest, SectionsAreSplitByTheirBodySizes)
{
    // A section is its header followed by its body, so this file has 316 + 3 + 316 = 635 bytes and
    // ends exactly with the second header.
    const std::string file
        = ExportFileLayout::section(makeExportSectionHeader(22, 1, platform::MacRomanText("D"), 3), "abc")
        + ExportFileLayout::section(makeExportSectionHeader(20, 1, platform::MacRomanText("O"), 0), "");
    const auto sections = ExportFileLayout::splitSections(file);
    ASSERT_TRUE(sections);
    ASSERT_EQ(sections->size(), 2u);
    EXPECT_EQ((*sections)[0].body, "abc");
    EXPECT_EQ((*sections)[1].header.type, 20u);
    EXPECT_EQ((*sections)[1].body, "");

    // The second header is left with 315 bytes. The whole file is refused, although its first
    // section is intact.
    const std::string cutShort = file.substr(0, file.size() - 1);
    EXPECT_FALSE(ExportFileLayout::splitSections(cutShort)); // a header cut short
    // The header announces 4 bytes of body and only 3 follow.
    const std::string overlong
        = ExportFileLayout::section(makeExportSectionHeader(20, 1, platform::MacRomanText("O"), 4), "abc");
    EXPECT_FALSE(ExportFileLayout::splitSections(overlong)); // a body past the end
    // An empty file is valid and holds no sections, which differs from the empty optional of a
    // refused file.
    EXPECT_TRUE(ExportFileLayout::splitSections("")->empty());
}

TEST(ExportFileLayoutTest, RecordsKeepHashesInTheirContents)
{
    // Contents end where the next full name marker starts, not at a '#'. The first record's last
    // two hashes meet the three of the next marker, and of these five only the last three belong
    // to the marker.
    const std::string body = ExportFileLayout::record(platform::MacRomanText("a.sty"), "x#y##File-Name##")
        + ExportFileLayout::record(platform::MacRomanText("b.tst"), "ends in #");
    const auto records = ExportFileLayout::splitRecords(body);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[0].name.bytes(), "a.sty");
    EXPECT_EQ((*records)[0].contents, "x#y##File-Name##");
    EXPECT_EQ((*records)[1].name.bytes(), "b.tst");
    EXPECT_EQ((*records)[1].contents, "ends in #");
}

TEST(ExportFileLayoutTest, MalformedRecordsAreRefused)
{
    struct Case {
        const char* what;
        std::string body;
    };
    // A record is the name marker, the name, the contents marker and the contents, and each body
    // here breaks one of these. The sixteen hashes are longer than the 15-byte name marker but do
    // not match it.
    const Case cases[] = {
        {"no first marker", "################"},
        {"no contents marker", "###File-Name###a.txt#abc"},
        {"a wrong contents marker", "###File-Name###a.txt###File-Content###abc"},
        {"a name too long", "###File-Name###" + std::string(256, 'n') + "###File-Contents###"},
        {"no name end", "###File-Name###a.txt"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ExportFileLayout::splitRecords(c.body)) << c.what;
    // Five bytes cannot hold a name marker, and count as no records, not as a malformed one.
    EXPECT_TRUE(ExportFileLayout::splitRecords("short")->empty());
}

TEST(ExportFileLayoutTest, OnlyFilesThatReadBackUnchangedCanTravel)
{
    // A contents marker inside the contents does no harm, since only a name marker ends them. A
    // name marker there would split the record in two, and a '#' in a name would be taken for the
    // end of the name.
    EXPECT_TRUE(ExportFileLayout::canTravel(platform::MacRomanText("a.txt"), "text with # and ###File-Contents###"));
    EXPECT_FALSE(ExportFileLayout::canTravel(platform::MacRomanText("a#b.txt"), "x"));
    EXPECT_FALSE(ExportFileLayout::canTravel(platform::MacRomanText("a.txt"), "x###File-Name###y"));
    // A name of 255 letters is already too long to travel.
    EXPECT_FALSE(ExportFileLayout::canTravel(platform::MacRomanText(std::string(255, 'n')), "x"));
}
