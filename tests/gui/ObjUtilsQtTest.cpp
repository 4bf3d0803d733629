/*
 * Checks the font lookup, which turns PostScript-style names into a family and a bold flag and
 * falls back to Helvetica for unknown ones, and the reading of text from the clipboard.
 */
#include "core/ui/ObjUtilsQt.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(ObjUtilsQt, FontLookupFallsBackByName)
{
    struct Case { const char* name; const char* family; bool bold; };
    const Case cases[] = {
        {"NoSuchFontAnywhere", "Helvetica", false},
        {"", "Helvetica", false},
        {"Arial-BoldMT", "Arial", true},
        {"TimesNewRomanPSMT", "Times", false},
        {"CourierNewPS-BoldMT", "Courier", true},
    };
    for (const auto& c : cases) {
        // An installed font is found under its own name, so the expected fallback would not apply.
        if (QFontDatabase::families().contains(QString::fromLatin1(c.name)))
            continue; // the system has the font itself
        // Starts as true, so the cases that expect false prove that the lookup writes the flag.
        bool bold = true;
        EXPECT_EQ(ObjUtilsQt::familyForName(c.name, &bold).toStdString(), c.family) << c.name;
        EXPECT_EQ(bold, c.bold) << c.name;
    }
    QFont font = ObjUtilsQt::fontWithName("NoSuchFontAnywhere", 31);
    EXPECT_EQ(font.family().toStdString(), "Helvetica");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 31.0);
    // Takes a family this system really has; such a name must come back unchanged.
    const QString present = QFontDatabase::families().value(0);
    ASSERT_FALSE(present.isEmpty());
    bool bold = true;
    EXPECT_EQ(ObjUtilsQt::familyForName(present.toStdString(), &bold), present);
}

TEST(ObjUtilsQt, ClipboardTextIsReadAsUtf8)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("caf\u00e9 au lait"));
    EXPECT_TRUE(ObjUtilsQt::validPasteBoardData());
    EXPECT_EQ(ObjUtilsQt::clipboardString(), "caf\xC3\xA9 au lait");
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(ObjUtilsQt::validPasteBoardData());
    EXPECT_EQ(ObjUtilsQt::clipboardString(), "");
    EXPECT_FALSE(ObjUtilsQt::visibleRect().isEmpty());
}
