/*
 * Checks the property list reader and writer mostly against each other: values are serialized,
 * parsed back and compared, while fixed XML texts pin down what each side does alone. The helpers
 * at the top build the awkward inputs, and one large dictionary of them serves the round trip, the
 * truncation and the file tests. Failure is tested as strictly as success, since a refused
 * document has to give an error code, a message and a default value. The last tests leave XML
 * aside and cover the value type itself: its lenient conversions, its dictionary lookup and its
 * equality.
 */
#include "platform/text/PropertyList.h"

#include "platform/files/FileErrors.h"
#include "platform/files/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace std::string_literals;
using platform::PlistError;
using platform::PlistValue;

namespace {

// Takes a std::string so that zero bytes can be carried. A plain literal converts only up to its
// first NUL, so callers with such bytes must pass a string of known length.
PlistValue::Data bytes(std::string s)
{
    return PlistValue::Data {std::move(s)};
}

// Runs from 0 to 255 in order, so base64 meets each byte value once. The 256 bytes make 85 groups
// of three with one left over, which also brings in padding.
std::string allByteValues()
{
    std::string s;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int i = 0; i < 256; ++i)
        s += static_cast<char>(i);
    return s;
}

// Writes all opening tags first and then as many closing ones: a depth of 2 gives
// <array><array></array></array>. The result is well formed at any depth, so a parser that refuses
// it can only object to the nesting.
std::string nestedArrays(int depth)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "<array>";
    for (int i = 0; i < depth; ++i)
        s += "</array>";
    return s;
}

// A value holding every kind of element, including the awkward corners of each.
PlistValue everyKind()
{
    // Puts empty containers inside another container and mixes kinds within one list, down to an
    // array in an array, so that nesting and element order are compared too.
    PlistValue::Dict nested {{"empty array", PlistValue::Array {}}, {"empty dict", PlistValue::Dict {}},
        {"list", PlistValue::Array {1, "two", 3.5, PlistValue::Array {false}}}};
    // The keys are test data as well: one holds the characters XML reserves, so keys need the same
    // escaping as text. The NUL string gives its length, 7, because the literal would otherwise
    // end after "be". A raw NUL is expected to be refused in RejectsEveryMalformedDocument, so
    // this entry survives only if it is written in some other form.
    return PlistValue::Dict {
        {"true", true},
        {"false", false},
        {"zero", 0},
        {"negative", -1},
        {"int64 max", std::numeric_limits<std::int64_t>::max()},
        {"int64 min", std::numeric_limits<std::int64_t>::min()},
        {"tenth", 0.1},
        {"integral real", 2.0},
        {"negative zero", -0.0},
        {"huge", -1.7976931348623157e308},
        {"tiny", 5e-324},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"escapes <&>\"'", "a < b && c > d \"quoted\" 'single'"},
        {"controls", "tab\there\nnewline\r\ncr \x01\x1f end"},
        {"a NUL byte", std::string("be\0fore", 7)},
        {"unicode", "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {"spaces only", "   "},
        {"", ""},
        {"no data", bytes("")},
        {"one byte", bytes("a")},
        {"two bytes", bytes("ab")},
        {"all bytes", bytes(allByteValues())},
        {"epoch", PlistValue::Date {0}},
        {"before epoch", PlistValue::Date {-978307200}},
        {"leap day", PlistValue::Date {730902896}},
        {"nested", nested},
    };
}

// Goes through the XML text and back, so a mistake that writer and reader share would cancel out
// here. The tests with literal XML are there to catch those.
PlistValue roundTrip(const PlistValue& v)
{
    auto r = platform::parsePropertyList(platform::serializePropertyList(v));
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one. After a failed parse the caller still gets r.value,
    // and its own comparison goes on from there.
    EXPECT_TRUE(r.ok()) << r.message;
    return r.value;
}

} // namespace

TEST(PropertyList, EveryKindSurvivesARoundTrip)
{
    const PlistValue original = everyKind();
    const PlistValue back = roundTrip(original);
    EXPECT_EQ(back, original);
    // Equality alone would not notice a real that came back as an integer of the same value.
    ASSERT_NE(back.find("integral real"), nullptr);
    // WritesTheStandardLayout shows 2.0 written as "2", so the kind can only be recovered from the
    // element's name, not from its digits.
    EXPECT_TRUE(back.find("integral real")->isReal());
    // Floating-point comparison treats -0.0 and 0.0 as equal, so a lost minus sign shows only in
    // the sign bit.
    EXPECT_TRUE(std::signbit(back.find("negative zero")->toReal()));
}

TEST(PropertyList, EachKindAloneIsARootValue)
{
    // Containers are usually the root, but a bare value must work there too. The s suffix keeps
    // both bytes of the data; without it the leading NUL would leave an empty string.
    const PlistValue roots[]
        = {true, 42, 1.25, "text", bytes("\x00\xff"s), PlistValue::Date {1}, PlistValue::Array {}, PlistValue::Dict {}};
    for (const PlistValue& v : roots)
        EXPECT_EQ(roundTrip(v), v) << platform::serializePropertyList(v);
}

// NaN is unequal even to itself, so the comparison used in the other round trips cannot be applied
// and the kind and the value are checked apart.
TEST(PropertyList, NotANumberStaysARealNaN)
{
    const PlistValue back = roundTrip(std::numeric_limits<double>::quiet_NaN());
    // The kind has to be settled first, since toReal also converts integers and flags and would
    // hide a change of kind.
    ASSERT_TRUE(back.isReal());
    EXPECT_TRUE(std::isnan(back.toReal()));
}

TEST(PropertyList, WritesTheStandardLayout)
{
    // The keys are given as b, a, c on purpose: the expected text has them sorted, so the output
    // does not depend on the order of insertion.
    const PlistValue v = PlistValue::Dict {
        {"b", PlistValue::Array {1, true}},
        {"a", "x&y"},
        {"c", PlistValue::Dict {{"d", 2.0}}},
        {"e", bytes("hello")},
        {"f", PlistValue::Date {0}},
        {"g", PlistValue::Array {}},
    };
    // Compared byte for byte. The root value is not indented below plist, and each level inside it
    // adds one tab. Base64 lines stand at the depth of their data tags, not one deeper, and an
    // empty array collapses to a single tag.
    EXPECT_EQ(platform::serializePropertyList(v),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "<dict>\n"
        "\t<key>a</key>\n"
        "\t<string>x&amp;y</string>\n"
        "\t<key>b</key>\n"
        "\t<array>\n"
        "\t\t<integer>1</integer>\n"
        "\t\t<true/>\n"
        "\t</array>\n"
        "\t<key>c</key>\n"
        "\t<dict>\n"
        "\t\t<key>d</key>\n"
        "\t\t<real>2</real>\n"
        "\t</dict>\n"
        "\t<key>e</key>\n"
        "\t<data>\n"
        "\taGVsbG8=\n"
        "\t</data>\n"
        "\t<key>f</key>\n"
        "\t<date>2001-01-01T00:00:00Z</date>\n"
        "\t<key>g</key>\n"
        "\t<array/>\n"
        "</dict>\n"
        "</plist>\n");
}

TEST(PropertyList, LongDataIsWrappedAndReadsBack)
{
    // 200 bytes are 66 groups of three and two bytes over, so 67 groups of four characters, or
    // 268. Three full lines take 228 of them and the fourth holds the remaining 40.
    const PlistValue v = bytes(std::string(200, 'z'));
    const std::string xml = platform::serializePropertyList(v);
    // 200 bytes are 268 base64 characters: four lines of at most 76.
    const size_t begin = xml.find("<data>\n") + 7;
    // Starts just past the newline after the opening tag, which is what the 7 skips. The data is
    // the root value and so is not indented, which lets the counts below be of base64 characters
    // alone.
    const std::string body = xml.substr(begin, xml.find("</data>") - begin);
    size_t lines = 0;
    size_t characters = 0;
    // Steps from newline to newline. The last line must end in one too, and end + 1 passes over it
    // so that newlines are not counted as characters.
    for (size_t start = 0, end; start < body.size(); start = end + 1) {
        end = body.find('\n', start);
        ++lines;
        characters += end - start;
        EXPECT_LE(end - start, 76u) << body;
    }
    EXPECT_EQ(lines, 4u) << body;
    EXPECT_EQ(characters, 268u) << body;
    // The line breaks must be skipped when decoding, or the wrapped text would not give the same
    // 200 bytes.
    EXPECT_EQ(roundTrip(v), v);
}

TEST(PropertyList, DatesAreGmtCalendarTimes)
{
    // Seconds count from the start of 2001 in GMT and may be negative. 5097600 is 59 days of 86400
    // seconds, which is January and a 28-day February, so it lands on 1 March. One second before
    // zero must borrow from the day, the month and the year. The last two rows are the first and
    // last seconds of the years 1 to 9999.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "2001-01-01T00:00:00Z"},
        {-1, "2000-12-31T23:59:59Z"},
        {5097600, "2001-03-01T00:00:00Z"},
        {730902896, "2024-02-29T12:34:56Z"},
        {-978307200, "1970-01-01T00:00:00Z"},
        {252423993599, "9999-12-31T23:59:59Z"},
        {-63113904000, "0001-01-01T00:00:00Z"},
    };
    for (const auto& c : cases) {
        const std::string xml = platform::serializePropertyList(PlistValue::Date {c.seconds});
        // The tags are part of the search, so extra characters such as fractions of a second would
        // make it fail.
        EXPECT_NE(xml.find(std::string("<date>") + c.text + "</date>"), std::string::npos) << c.text << "\n" << xml;
        auto back = platform::parsePropertyList(xml);
        ASSERT_TRUE(back.ok()) << back.message;
        ASSERT_TRUE(back.value.isDate());
        // Exact comparison of doubles is sound here, because whole seconds of this size are far
        // below 2^53 and are represented without rounding.
        EXPECT_EQ(back.value.date().seconds, c.seconds) << c.text;
    }
}

TEST(PropertyList, ReadsWhatOtherWritersProduce)
{
    // Many of these forms are absent from the writer's layout: a plus sign, hexadecimal, blanks
    // around a number, CDATA, comments, or no declaration. &#x4E2D; and &#20013; are one character
    // in hexadecimal and decimal, hence the same three UTF-8 bytes twice. A real written as "7"
    // must stay a real and not turn into an integer.
    const struct {
        const char* xml;
        PlistValue expected;
    } cases[] = {
        {"<plist><integer>+5</integer></plist>", 5},
        {"<plist><integer> -7\n</integer></plist>", -7},
        {"<plist><integer>0x1F</integer></plist>", 31},
        {"<plist><integer>-9223372036854775808</integer></plist>", std::numeric_limits<std::int64_t>::min()},
        {"<plist><real>1e3</real></plist>", 1000.0},
        {"<plist><real>-infinity</real></plist>", -std::numeric_limits<double>::infinity()},
        {"<plist><real>7</real></plist>", 7.0},
        {"<plist><data>\n\taGVs\n\tbG8=\n</data></plist>", bytes("hello")},
        {"<plist><data></data></plist>", bytes("")},
        {"<plist><string/></plist>", ""},
        {"<plist><string><![CDATA[<raw & text>]]> and &#x4E2D;&#20013;&lt;</string></plist>",
            "<raw & text> and \xE4\xB8\xAD\xE4\xB8\xAD<"},
        {"<plist><true></true></plist>", true},
        {"<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<plist>\n"
         "<dict><!-- a note --><key>k</key>\n  <false/></dict>\n</plist>\n",
            PlistValue::Dict {{"k", false}}},
        {"<plist><date>2001-01-01T00:01:00Z</date></plist>", PlistValue::Date {60}},
    };
    for (const auto& c : cases) {
        auto r = platform::parsePropertyList(c.xml);
        // Fatal, so the first text that is refused ends the test, with the text and the parser's
        // reason in the output.
        ASSERT_TRUE(r.ok()) << c.xml << ": " << r.message;
        EXPECT_EQ(r.value, c.expected) << c.xml;
    }
}

TEST(PropertyList, RejectsEveryMalformedDocument)
{
    // The text is a std::string because of the NUL byte case: a char pointer would end at the zero
    // and test a truncated document instead. Most rows break one rule while the rest stays valid.
    // "ab=cdefg" has eight characters, so its length is right and only the padding is misplaced,
    // and the two integers out of range are each one step past an int64 limit.
    const struct {
        const char* what;
        std::string xml;
    } cases[] = {
        {"empty", ""},
        {"declaration only", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"},
        {"unclosed element", "<plist><dict><key>a</key><string>x</string></plist>"},
        {"broken tag", "<plist><string>x</str"},
        {"root is not plist", "<dict/>"},
        {"plist without a value", "<plist version=\"1.0\">\n</plist>"},
        {"plist with two values", "<plist><string>a</string><string>b</string></plist>"},
        {"two top-level elements", "<plist><true/></plist><plist><true/></plist>"},
        {"text after the plist", "<plist><true/></plist>junk"},
        {"text in the plist", "<plist>junk<true/></plist>"},
        {"unknown element", "<plist><dict><key>a</key><strung>x</strung></dict></plist>"},
        {"unknown element in an array", "<plist><array><integer>1</integer><nil/></array></plist>"},
        {"key without a value at the end", "<plist><dict><key>a</key></dict></plist>"},
        {"key followed by a key", "<plist><dict><key>a</key><key>b</key><true/></dict></plist>"},
        {"value without a key", "<plist><dict><string>x</string></dict></plist>"},
        {"second value for one key", "<plist><dict><key>a</key><true/><false/></dict></plist>"},
        {"duplicate key", "<plist><dict><key>a</key><true/><key>a</key><false/></dict></plist>"},
        {"key outside a dictionary", "<plist><array><key>a</key></array></plist>"},
        {"text in a dictionary", "<plist><dict>stray<key>a</key><true/></dict></plist>"},
        {"text in an array", "<plist><array><true/>stray</array></plist>"},
        {"element inside a string", "<plist><string>a<b/>c</string></plist>"},
        {"element inside a key", "<plist><dict><key>a<b/></key><true/></dict></plist>"},
        {"text inside true", "<plist><true>yes</true></plist>"},
        {"letters in an integer", "<plist><integer>12a</integer></plist>"},
        {"empty integer", "<plist><integer></integer></plist>"},
        {"fraction in an integer", "<plist><integer>1.5</integer></plist>"},
        {"integer too large", "<plist><integer>9223372036854775808</integer></plist>"},
        {"integer too small", "<plist><integer>-9223372036854775809</integer></plist>"},
        {"letters in a real", "<plist><real>abc</real></plist>"},
        {"empty real", "<plist><real/></plist>"},
        {"decimal comma", "<plist><real>1,5</real></plist>"},
        {"base64 length", "<plist><data>abc</data></plist>"},
        {"base64 character", "<plist><data>ab!d</data></plist>"},
        {"base64 padding inside", "<plist><data>ab=cdefg</data></plist>"},
        {"base64 only padding", "<plist><data>====</data></plist>"},
        {"date month", "<plist><date>2001-13-01T00:00:00Z</date></plist>"},
        {"date not a leap year", "<plist><date>2001-02-29T00:00:00Z</date></plist>"},
        {"date hour", "<plist><date>2001-01-01T24:00:00Z</date></plist>"},
        {"date without Z", "<plist><date>2001-01-01T00:00:00</date></plist>"},
        {"date with a space", "<plist><date>2001-01-01 00:00:00Z</date></plist>"},
        {"unknown entity", "<plist><string>&bogus;</string></plist>"},
        {"stray ampersand", "<plist><string>a & b</string></plist>"},
        {"surrogate reference", "<plist><string>&#xD800;</string></plist>"},
        {"NUL byte", "<plist><string>a\0b</string></plist>"s},
        {"nested too deeply", "<plist>" + nestedArrays(1000) + "</plist>"},
    };
    // Checks are non-fatal so that one wrong row does not hide the others. Comparing with a
    // default value matters for documents that fail late, such as the duplicate key, where part of
    // the dictionary has already been read.
    for (const auto& c : cases) {
        auto r = platform::parsePropertyList(c.xml);
        EXPECT_EQ(r.error, PlistError::Malformed) << c.what;
        EXPECT_FALSE(r.message.empty()) << c.what;
        EXPECT_EQ(r.value, PlistValue()) << c.what << ": a failed read must not return a value";
    }
}

// Cuts the serialized text at each byte, so the break also falls inside tags, character
// references, UTF-8 sequences and base64 groups.
TEST(PropertyList, EveryTruncationOfAFileIsAnError)
{
    const std::string xml = platform::serializePropertyList(everyKind());
    // The offset just past the closing plist tag. The newline after it is left out of the loop,
    // because a document that lacks only that newline is still whole.
    const size_t complete = xml.rfind("</plist>") + std::string("</plist>").size();
    for (size_t length = 0; length < complete; ++length) {
        auto r = platform::parsePropertyList(xml.substr(0, length));
        ASSERT_EQ(r.error, PlistError::Malformed) << "cut after " << length << " bytes";
    }
    // Shows that the bound is exact: with length equal to complete the same text is accepted, so
    // the failures above come from the missing bytes and not from the document.
    EXPECT_TRUE(platform::parsePropertyList(xml.substr(0, complete)).ok());
}

TEST(PropertyList, MessageSaysWhereAndWhat)
{
    auto r = platform::parsePropertyList(
        "<plist>\n<dict>\n\t<key>a</key>\n\t<true/>\n\t<frobnicate/>\n</dict>\n</plist>\n");
    ASSERT_EQ(r.error, PlistError::Malformed);
    EXPECT_NE(r.message.find("line 5"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("frobnicate"), std::string::npos) << r.message;
}

// The second write replaces a much longer file. If old bytes were left behind it, the text after
// the closing tag would make the read below fail.
TEST(PropertyList, FilesAreWrittenAtomicallyAndReadBack)
{
    lumtest::TempDir dir;
    const std::string path = dir.file("prefs.plist");
    ASSERT_EQ(platform::writePropertyList(path, everyKind()), platform::kNoErr);
    ASSERT_EQ(platform::writePropertyList(path, PlistValue::Dict {{"v", 2}}), platform::kNoErr);

    auto entries = platform::fs::list(dir.path());
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1u) << "no temporary file may be left behind";
    // rfind with position 0 can match only at the very start, so this asks whether the file begins
    // with the declaration.
    EXPECT_EQ(lumtest::readAll(path).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);

    auto r = platform::readPropertyList(path);
    ASSERT_TRUE(r.ok()) << r.message;
    // The extra parentheses are needed because the preprocessor would take the comma inside the
    // braces as separating macro arguments.
    EXPECT_EQ(r.value, (PlistValue::Dict {{"v", 2}}));

    // The parent folder does not exist, and writing must report that rather than create it.
    EXPECT_NE(platform::writePropertyList(dir.file("missing/prefs.plist"), true), platform::kNoErr);
}

TEST(PropertyList, ReadingReportsWhyAFileFailed)
{
    lumtest::TempDir dir;
    dir.mkdir("folder");
    // A folder exists but cannot be read as a file, so it must be told apart from an absent path.
    // The two fixtures can be read and fail only in parsing.
    const struct {
        std::string path;
        PlistError error;
    } cases[] = {
        {dir.file("absent.plist"), PlistError::NotFound},
        {dir.file("folder"), PlistError::Unreadable},
        {lumtest::fixture("platform/truncated.plist"), PlistError::Malformed},
        {lumtest::fixture("platform/unknown-element.plist"), PlistError::Malformed},
    };
    for (const auto& c : cases) {
        auto r = platform::readPropertyList(c.path);
        EXPECT_EQ(r.error, c.error) << c.path;
        // The path has to be in the message for each kind of failure, including the malformed
        // files.
        EXPECT_NE(r.message.find(c.path), std::string::npos) << r.message;
    }
}

TEST(PropertyList, ReadsAHandWrittenFixture)
{
    auto r = platform::readPropertyList(lumtest::fixture("platform/scores.plist"));
    ASSERT_TRUE(r.ok()) << r.message;
    // Kinds matter as much as numbers: the speeds are integers and the percentages reals, so 90.0
    // does not match an integer 90 in the fixture.
    const PlistValue expected = PlistValue::Dict {
        {"name", "Ren\xC3\xA9"},
        {"scores",
            PlistValue::Array {PlistValue::Dict {{"speed", 412}, {"percent", 87.5}},
                PlistValue::Dict {{"speed", 455}, {"percent", 90.0}}}},
        {"registered", true},
        {"since", PlistValue::Date {730902896}},
        {"mark", bytes("\x01\x02\x03\x04")},
    };
    EXPECT_EQ(r.value, expected);
}

TEST(PlistValue, LooseReadersConvertNumbersAndFlags)
{
    // Conversion is between flags and numbers only; the string "12" is not parsed, and a date does
    // not give its seconds. Reals are cut toward zero, so -2.75 becomes -2, and 1e300 is held at
    // the largest int64. As the flag fallback is true, a true in the rows from "12" down is the
    // fallback and not a conversion.
    const struct {
        PlistValue value;
        bool asBool;
        std::int64_t asInteger;
        double asReal;
        std::string asString;
    } cases[] = {
        // Fallbacks used below: bool true, integer -99, real -9.5, string "fb".
        {true, true, 1, 1.0, "fb"},
        {false, false, 0, 0.0, "fb"},
        {7, true, 7, 7.0, "fb"},
        {0, false, 0, 0.0, "fb"},
        {-2.75, true, -2, -2.75, "fb"},
        {0.0, false, 0, 0.0, "fb"},
        {1e300, true, std::numeric_limits<std::int64_t>::max(), 1e300, "fb"},
        {"12", true, -99, -9.5, "12"},
        {bytes("1"), true, -99, -9.5, "fb"},
        {PlistValue::Date {5}, true, -99, -9.5, "fb"},
        {PlistValue::Array {1}, true, -99, -9.5, "fb"},
        {PlistValue::Dict {}, true, -99, -9.5, "fb"},
    };
    for (const auto& c : cases) {
        const std::string label = platform::serializePropertyList(c.value);
        EXPECT_EQ(c.value.toBool(true), c.asBool) << label;
        EXPECT_EQ(c.value.toInteger(-99), c.asInteger) << label;
        EXPECT_EQ(c.value.toReal(-9.5), c.asReal) << label;
        EXPECT_EQ(c.value.toString("fb"), c.asString) << label;
    }
    // A string never reads as a flag, even one that spells a flag.
    EXPECT_FALSE(PlistValue("true").toBool(false));
    // NaN has no nearest integer to be held at, unlike 1e300 above, so the fallback is returned.
    EXPECT_EQ(PlistValue(std::numeric_limits<double>::quiet_NaN()).toInteger(-1), -1);
}

// The result is a pointer to the value or null, so asking any kind of value for a key is allowed
// and needs no check of the kind first.
TEST(PlistValue, FindLooksOnlyInDictionaries)
{
    const PlistValue d = PlistValue::Dict {{"a", 1}};
    ASSERT_NE(d.find("a"), nullptr);
    EXPECT_EQ(*d.find("a"), PlistValue(1));
    EXPECT_EQ(d.find("b"), nullptr);
    // The array and the string below both contain the text "a", which must not be mistaken for a
    // key.
    EXPECT_EQ(PlistValue(PlistValue::Array {PlistValue("a")}).find("a"), nullptr);
    EXPECT_EQ(PlistValue("a").find("a"), nullptr);
}

// The pairs up to the empty containers look alike in content and differ in kind, so equality must
// compare kinds before contents. The last two pairs share a kind and show that contents are
// compared as well.
TEST(PlistValue, EqualityDistinguishesKinds)
{
    EXPECT_NE(PlistValue(1), PlistValue(1.0));
    EXPECT_NE(PlistValue(1), PlistValue(true));
    EXPECT_NE(PlistValue("a"), PlistValue(bytes("a")));
    EXPECT_NE(PlistValue(PlistValue::Date {1}), PlistValue(1.0));
    EXPECT_NE(PlistValue(PlistValue::Array {}), PlistValue(PlistValue::Dict {}));
    EXPECT_NE(PlistValue(PlistValue::Dict {{"a", 1}}), PlistValue(PlistValue::Dict {{"a", 2}}));
    EXPECT_EQ(PlistValue(PlistValue::Array {1, "x"}), PlistValue(PlistValue::Array {1, "x"}));
}
