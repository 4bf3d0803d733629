/*
 * Checks a fixed-size text field byte by byte, with a six-byte field that holds five letters and a
 * terminator. The tests start from a field with leftover bytes after its text, because setText(),
 * replaceText() and cutAt() differ in what they do with those bytes. Reading stops at the
 * terminator, while comparison takes in the whole field.
 */
#include "core/records/MacRomanField.h"

#include "core/MacRomanFields.h"

#include <gtest/gtest.h>

#include <string>

using platform::MacRomanText;

namespace {

using Field = MacRomanField<6>; // five bytes of text and the terminator

// A field as a foreign file leaves it: "ab", its terminator, then bytes that are not zero.
Field paddedField()
{
    Field field;
    // The length is given because the text contains a zero, at which a plain C string would stop.
    lumtest::putRawBytes(field, std::string("ab\0xyz", 6));
    return field;
}

} // namespace

TEST(MacRomanField, SettingTextCutsItToFitAndZeroesTheRest)
{
    struct Case {
        const char* text;
        const char* stored; // all six bytes afterwards
        const char* reads;
    };
    const Case cases[] = {
        {"", "\0\0\0\0\0\0", ""}, {"Caf\x8E", "Caf\x8E\0\0", "Caf\x8E"}, {"12345", "12345\0", "12345"},
        {"123456789", "12345\0", "12345"}, // cut before the last byte
    };
    for (const Case& c : cases) {
        // Starting from leftover bytes shows that setText() clears them; a fresh field could not.
        Field field = paddedField();
        field.setText(MacRomanText(c.text));
        EXPECT_EQ(lumtest::rawBytes(field), std::string(c.stored, 6)) << c.text;
        EXPECT_EQ(field.text(), MacRomanText(c.reads)) << c.text;
        EXPECT_EQ(field.size(), std::string(c.reads).size()) << c.text;
        EXPECT_EQ(field.empty(), std::string(c.reads).empty()) << c.text;
    }
}

TEST(MacRomanField, ReplacingTextKeepsTheBytesAfterItsTerminator)
{
    Field field = paddedField();
    field.replaceText(MacRomanText("q"));
    // The "b" becomes the new terminator, and the bytes from the third on stay.
    EXPECT_EQ(lumtest::rawBytes(field), std::string("q\0\0xyz", 6));
    field.replaceText(MacRomanText("longer than five"));
    // Of a longer text five letters fit, and the last byte is kept for the terminator.
    EXPECT_EQ(lumtest::rawBytes(field), std::string("longe\0", 6));
}

TEST(MacRomanField, CuttingZeroesOnlyATextThatRunsPastTheLimit)
{
    Field shortText = paddedField();
    shortText.cutAt(2); // "ab" is not longer than 2: nothing changes, the padding included
    EXPECT_EQ(lumtest::rawBytes(shortText), std::string("ab\0xyz", 6));
    // Once a text is cut, everything behind the cut is zeroed, the old padding too.
    shortText.cutAt(1);
    EXPECT_EQ(lumtest::rawBytes(shortText), std::string("a\0\0\0\0\0", 6));
}

TEST(MacRomanField, AFieldWithoutATerminatorReadsWhole)
{
    Field full;
    lumtest::putRawBytes(full, "abcdef");
    EXPECT_EQ(full.text(), MacRomanText("abcdef"));
    // text() accepts a full field, but terminatedText() gives no value, so a caller can tell the
    // two apart.
    EXPECT_FALSE(full.terminatedText().has_value());
    EXPECT_EQ(paddedField().terminatedText(), MacRomanText("ab"));
}

TEST(MacRomanField, FieldsCompareByAllTheirBytes)
{
    Field plain;
    plain.setText(MacRomanText("ab"));
    EXPECT_EQ(plain.text(), paddedField().text());
    EXPECT_FALSE(plain == paddedField()) << "the padding counts: a record read and written must match byte for byte";
    EXPECT_TRUE(paddedField() == paddedField());
}
