#include "platform/text/FontNames.h"

#include <gtest/gtest.h>

#include <ostream>

using platform::FontFace;
using platform::FontNames;

namespace platform {
// Failures name the face rather than dump its bytes.
void PrintTo(const FontFace& f, std::ostream* os)
{
    *os << '{' << f.family << ", " << f.style << ", weight " << f.weight << (f.italic ? ", italic" : "") << ", width "
        << f.width << '}';
}
} // namespace platform

// The faces of fonts-dejavu-core, one of the program's dependencies.
TEST(FontNames, FindsInstalledFacesByPostScriptFullOrFamilyName)
{
    struct Case {
        const char* name;
        FontFace face;
    };
    const Case cases[] = {
        {"DejaVuSansMono-Bold", {"DejaVu Sans Mono", "Bold", 700, false, 100}},
        {"DejaVuSans-Oblique", {"DejaVu Sans", "Oblique", 400, true, 100}},
        {"DejaVuSerif-BoldItalic", {"DejaVu Serif", "Bold Italic", 700, true, 100}},
        {"DejaVuSansCondensed-Bold", {"DejaVu Sans", "Condensed Bold", 700, false, 87}},
        {"dejavusansmono-bold", {"DejaVu Sans Mono", "Bold", 700, false, 100}}, // case does not count
        {"DejaVu Sans Mono Bold", {"DejaVu Sans Mono", "Bold", 700, false, 100}}, // full name
        {"DejaVu Serif", {"DejaVu Serif", "Book", 400, false, 100}}, // the regular face's full name
        // Family names only: the family's most regular face.
        {"DejaVu Serif Condensed", {"DejaVu Serif", "Condensed", 400, false, 87}},
        {"DejaVu Sans Light", {"DejaVu Sans", "ExtraLight", 200, false, 100}},
    };
    for (const auto& c : cases) {
        const auto face = FontNames::find(c.name);
        ASSERT_TRUE(face) << c.name;
        EXPECT_EQ(*face, c.face) << c.name;
    }
}

TEST(FontNames, NamesNoInstalledFontHasFindNothing)
{
    for (const char* name : {"", "NoSuchFontAnywhere", "DejaVuSansMono-Bol", "DejaVu", "DejaVuSansMono-Bold "})
        EXPECT_FALSE(FontNames::find(name)) << '"' << name << '"';
}

// What the font chooser hands back (a family with a style name, or with weight, slant and
// width only) is stored as the face's PostScript name.
TEST(FontNames, TheToolkitsChoiceOfAFaceGivesItsPostScriptName)
{
    struct Case {
        FontFace choice;
        const char* postScriptName;
    };
    const Case cases[] = {
        {{"DejaVu Sans Mono", "Bold", 700, false, 100}, "DejaVuSansMono-Bold"},
        {{"DejaVu Sans", "Condensed Bold", 700, false, 87}, "DejaVuSansCondensed-Bold"},
        {{"dejavu sans", "bold", 400, false, 100}, "DejaVuSans-Bold"}, // the style name decides, case aside
        {{"DejaVu Serif", "", 700, true, 100}, "DejaVuSerif-BoldItalic"}, // no style name: the nearest face
        {{"DejaVu Sans", "", 400, false, 87}, "DejaVuSansCondensed"},
        {{"DejaVu Sans", "Unknown Style", 400, false, 100}, "DejaVuSans"},
        // Generic families have no face of their own: fontconfig's choice stands in.
        {{"Monospace", "", 400, false, 100}, "DejaVuSansMono"},
        {{"Sans Serif", "Bold", 700, false, 100}, "DejaVuSans-Bold"},
    };
    for (const auto& c : cases) {
        const auto name = FontNames::postScriptName(c.choice);
        ASSERT_TRUE(name) << c.choice.family << " " << c.choice.style;
        EXPECT_EQ(*name, c.postScriptName) << c.choice.family << " " << c.choice.style;
        EXPECT_TRUE(FontNames::find(*name)) << *name; // and the name finds the face again
    }
    EXPECT_FALSE(FontNames::postScriptName({}));
}
