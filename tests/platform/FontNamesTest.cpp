#include "platform/FontNames.h"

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
