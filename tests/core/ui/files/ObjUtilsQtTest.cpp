#include "core/ui/files/ObjUtilsQt.h"

#include "support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Sets the family alone and leaves the other fields at their defaults, so comparing with it also
// checks that the last fallback is a plain face.
platform::FontFace helvetica()
{
    platform::FontFace face;
    face.family = "Helvetica";
    return face;
}

} // namespace

TEST(ObjUtilsQt, FontLookupFindsInstalledFacesByPostScriptName)
{
    // fonts-dejavu-core is one of the program's dependencies.
    QFont font = ObjUtilsQt::fontWithName("DejaVuSansMono-Bold", 17);
    EXPECT_EQ(font.family().toStdString(), "DejaVu Sans Mono");
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_FALSE(font.italic());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 17.0);
    // The checks above look at what was asked for, these at what the system matched. A request for
    // a missing font would pass the first kind and fail the second.
    const QFontInfo shown(font);
    EXPECT_EQ(shown.family().toStdString(), "DejaVu Sans Mono");
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.fixedPitch());

    font = ObjUtilsQt::fontWithName("DejaVuSerif-Italic", 12);
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "DejaVu Serif");
    EXPECT_TRUE(QFontInfo(font).italic());
    EXPECT_FALSE(QFontInfo(font).bold());

    // The width of a face counts too: the condensed face, not the normal one of its family.
    font = ObjUtilsQt::fontWithName("DejaVuSansCondensed-Bold", 12);
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "DejaVu Sans");
    // The family is "DejaVu Sans" for the normal and the condensed face alike, so only the style
    // name tells them apart.
    EXPECT_EQ(QFontInfo(font).styleName().toStdString(), "Condensed Bold");

    // A family name stands for its regular face.
    font = ObjUtilsQt::fontWithName("DejaVu Sans", 12);
    EXPECT_EQ(QFontInfo(font).family().toStdString(), "DejaVu Sans");
    EXPECT_FALSE(QFontInfo(font).bold());
}

TEST(ObjUtilsQt, FontLookupFallsBackByNameThenToHelvetica)
{
    // Each fallback is tried by name; where the system lacks it too, Helvetica.
    struct Case {
        const char* name;
        const char* fallback;
    };
    const Case cases[] = {
        {"ArialMT", "Arial"},
        {"Arial-BoldMT", "Arial Bold"},
        {"CourierNewPSMT", "Courier"},
        {"CourierNewPS-BoldMT", "Courier Bold"},
        {"TimesNewRomanPSMT", "Times"},
        {"TimesNewRomanPS-BoldMT", "Times Bold"},
    };
    for (const auto& c : cases) {
        if (platform::FontNames::find(c.name))
            continue; // the system has the font itself
        // The expectation follows the system at hand: "CourierNewPSMT" is expected as Courier
        // where that is installed and as Helvetica where it is not.
        const platform::FontFace expected = platform::FontNames::find(c.fallback).value_or(helvetica());
        EXPECT_EQ(ObjUtilsQt::faceForName(c.name), expected) << c.name;
        EXPECT_EQ(ObjUtilsQt::fontWithName(c.name, 12).family().toStdString(), expected.family) << c.name;
    }
    // An empty name is treated like an unknown one.
    for (const char* unknown : {"NoSuchFontAnywhere", ""}) {
        EXPECT_EQ(ObjUtilsQt::faceForName(unknown), helvetica()) << unknown;
    }
    QFont font = ObjUtilsQt::fontWithName("NoSuchFontAnywhere", 31);
    EXPECT_EQ(font.family().toStdString(), "Helvetica");
    // The fallback changes the face but must keep the size asked for.
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 31.0);
    EXPECT_FALSE(font.bold());
}

TEST(ObjUtilsQt, AChoosersFontIsNamedByItsInstalledFace)
{
    struct Case {
        QString family;
        QString style;
        const char* postScriptName;
    };
    // The toolkit names a family that several foundries make with its foundry beside it.
    const Case cases[] = {
        {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Bold"), "DejaVuSansMono-Bold"},
        {QStringLiteral("DejaVu Sans Mono [PfEd]"), QStringLiteral("Bold"), "DejaVuSansMono-Bold"},
        {QStringLiteral("DejaVu Serif [PfEd]"), QStringLiteral("Italic"), "DejaVuSerif-Italic"},
    };
    for (const Case& c : cases) {
        QFont font(c.family, 12);
        // The face is chosen by its style name here, not by weight or slant, so the lookup has to
        // take the style name into account.
        font.setStyleName(c.style);
        EXPECT_EQ(ObjUtilsQt::postScriptNameOf(font), c.postScriptName) << c.family.toStdString();
    }
}

TEST(ObjUtilsQt, AChooserOpensOnTheFaceANameIsDrawnIn)
{
    // Installed faces, names drawn in a stand-in face, and a name no system has.
    for (const char* name : {"DejaVuSansMono-Bold", "DejaVuSerif-Italic", "DejaVuSansCondensed-Bold", "ArialMT",
             "TimesNewRomanPS-BoldMT", "NoSuchFontAnywhere"}) {
        const QFontInfo drawn(ObjUtilsQt::fontWithName(name, 19));
        const QFont listed = ObjUtilsQt::chooserFont(name, 19);
        // The family is read from the font itself, not through QFontInfo: it must already be the
        // family drawn, not a name that the system would replace.
        EXPECT_EQ(listed.family().toStdString(), drawn.family().toStdString()) << name;
        EXPECT_EQ(QFontInfo(listed).styleName().toStdString(), drawn.styleName().toStdString()) << name;
        EXPECT_EQ(listed.pointSize(), 19) << name;
        // Named back, the listed face is drawn as the name was.
        const QFontInfo again(ObjUtilsQt::fontWithName(ObjUtilsQt::postScriptNameOf(listed), 19));
        EXPECT_EQ(again.family().toStdString(), drawn.family().toStdString()) << name;
        EXPECT_EQ(again.styleName().toStdString(), drawn.styleName().toStdString()) << name;
    }
    // For an installed face the way back does give the very same name.
    EXPECT_EQ(ObjUtilsQt::postScriptNameOf(ObjUtilsQt::chooserFont("DejaVuSerif-Italic", 12)), "DejaVuSerif-Italic");
}

TEST(ObjUtilsQt, ClipboardTextIsReadAsUtf8)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("caf\u00e9 au lait"));
    EXPECT_TRUE(ObjUtilsQt::validPasteBoardData());
    // The one character U+00E9 becomes the two bytes C3 A9. The space after them also ends the hex
    // escape in the literal.
    EXPECT_EQ(ObjUtilsQt::clipboardString(), "caf\xC3\xA9 au lait");
    QGuiApplication::clipboard()->clear();
    // An empty clipboard is both not valid and an empty string, so a caller may ask for the text
    // without checking first.
    EXPECT_FALSE(ObjUtilsQt::validPasteBoardData());
    EXPECT_EQ(ObjUtilsQt::clipboardString(), "");
    EXPECT_FALSE(ObjUtilsQt::visibleRect().isEmpty());
}

TEST(ObjUtilsQt, TheProgramIconIsTheLogoAndNothingWhenTheLogoIsMissingOrBroken)
{
    lumtest::TempDataFolder data;
    const std::string logo = "Lumivarro/Lumivarro.app/Contents/Resources/qzkmx_logo.png";
    EXPECT_TRUE(ObjUtilsQt::programIcon().isNull()) << "no logo in the resource folder";
    // A file that is there but cannot be read as a picture must give a null icon, the same as no
    // file.
    data.root().write(logo, "not a picture");
    EXPECT_TRUE(ObjUtilsQt::programIcon().isNull()) << "a broken logo";

    data.root().write(logo, lumtest::readAll(LUM_SOURCE_RESOURCES_DIR "/images/qzkmx_logo.png"));
    const QIcon icon = ObjUtilsQt::programIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage file(QString::fromUtf8(LUM_SOURCE_RESOURCES_DIR "/images/qzkmx_logo.png"));
    // Asks for the picture at 128 by 128 and compares its size with the file first, so the points
    // below lie at the same places in both. Four points stand for the whole picture.
    const auto sameAsLogo = [&file](const QIcon& shown) {
        const QImage image = shown.pixmap(QSize(128, 128)).toImage();
        if (image.size() != file.size())
            return false;
        // The corner outside the disc, the disc, its highlighted middle line and a paper line.
        for (const QPoint at : {QPoint(1, 1), QPoint(64, 20), QPoint(64, 64), QPoint(50, 42)})
            if (image.pixelColor(at) != file.pixelColor(at))
                return false;
        return true;
    };
    EXPECT_TRUE(sameAsLogo(icon));
    // A window without an icon of its own shows the program's.
    QApplication::setWindowIcon(icon);
    // No icon is set on this window, so what it returns comes from the application.
    QWidget window;
    EXPECT_TRUE(sameAsLogo(window.windowIcon()));
    // The icon belongs to the whole application, so it is taken back to keep it from tests that
    // run later in the same process.
    QApplication::setWindowIcon(QIcon());
}
