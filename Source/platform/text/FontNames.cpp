#include "platform/text/FontNames.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <strings.h>

namespace platform {
namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetFree {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetFree {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

const FcChar8* fcText(const std::string& s)
{
    return reinterpret_cast<const FcChar8*>(s.c_str());
}

std::string textOf(FcPattern* font, const char* object)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(font, object, 0, &value) != FcResultMatch || !value)
        return {};
    return reinterpret_cast<const char*>(value);
}

// True when one of the font's values of the object is the name, ignoring case: the list call
// already compares so, this keeps the answer independent of the library's matching rules.
bool hasValue(FcPattern* font, const char* object, const std::string& name)
{
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(font, object, i, &value) == FcResultMatch; ++i)
        if (value && ::strcasecmp(reinterpret_cast<const char*>(value), name.c_str()) == 0)
            return true;
    return false;
}

FontFace faceOf(FcPattern* font)
{
    FontFace face;
    face.family = textOf(font, FC_FAMILY);
    face.style = textOf(font, FC_STYLE);
    double weight = 0;
    // A variable font gives a range here: it then counts as regular.
    if (FcPatternGetDouble(font, FC_WEIGHT, 0, &weight) == FcResultMatch)
        face.weight = FcWeightToOpenType(static_cast<int>(weight));
    int slant = FC_SLANT_ROMAN;
    if (FcPatternGetInteger(font, FC_SLANT, 0, &slant) == FcResultMatch)
        face.italic = slant != FC_SLANT_ROMAN;
    double width = 0;
    if (FcPatternGetDouble(font, FC_WIDTH, 0, &width) == FcResultMatch)
        face.width = static_cast<int>(width);
    return face;
}

// An installed face with its PostScript name (empty when the font has none).
struct ListedFace {
    FontFace face;
    std::string postScriptName;
};

// The installed faces whose value of the object is the name, in the library's order.
std::vector<ListedFace> listBy(const char* object, const std::string& name)
{
    std::vector<ListedFace> faces;
    std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
    if (!pattern || !FcPatternAddString(pattern.get(), object, fcText(name)))
        return faces;
    std::unique_ptr<FcObjectSet, ObjectSetFree> objects(
        FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_POSTSCRIPT_NAME, object, nullptr));
    if (!objects)
        return faces;
    std::unique_ptr<FcFontSet, FontSetFree> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!fonts)
        return faces;
    for (int i = 0; i < fonts->nfont; ++i)
        if (hasValue(fonts->fonts[i], object, name))
            faces.push_back({faceOf(fonts->fonts[i]), textOf(fonts->fonts[i], FC_POSTSCRIPT_NAME)});
    return faces;
}

std::vector<FontFace> findBy(const char* object, const std::string& name)
{
    std::vector<FontFace> faces;
    for (ListedFace& listed : listBy(object, name))
        faces.push_back(std::move(listed.face));
    return faces;
}

// How far a face is from a family's plain face: upright first, then weight and width.
int distanceFromRegular(const FontFace& face)
{
    return (face.italic ? 10000 : 0) + std::abs(face.weight - 400) + std::abs(face.width - 100);
}

// How far one face is from another: slant first, then weight and width.
int distanceBetween(const FontFace& a, const FontFace& b)
{
    return (a.italic != b.italic ? 10000 : 0) + std::abs(a.weight - b.weight) + std::abs(a.width - b.width);
}

// The PostScript name of the installed face fontconfig puts in place of a family it has no
// face of, such as the generic "Sans Serif" and "Monospace" that font choosers list.
std::optional<std::string> substitutedPostScriptName(const FontFace& wanted)
{
    std::unique_ptr<FcPattern, PatternFree> pattern(FcPatternCreate());
    if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY, fcText(wanted.family))
        || !FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(wanted.weight))
        || !FcPatternAddInteger(pattern.get(), FC_SLANT, wanted.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN)
        || !FcPatternAddInteger(pattern.get(), FC_WIDTH, wanted.width))
        return std::nullopt;
    if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return std::nullopt;
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, PatternFree> match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || result != FcResultMatch)
        return std::nullopt;
    std::string name = textOf(match.get(), FC_POSTSCRIPT_NAME);
    if (name.empty())
        return std::nullopt;
    return name;
}

} // namespace

std::optional<std::string> FontNames::postScriptName(const FontFace& wanted)
{
    if (wanted.family.empty())
        return std::nullopt;
    std::vector<ListedFace> faces = listBy(FC_FAMILY, wanted.family);
    std::erase_if(faces, [](const ListedFace& f) { return f.postScriptName.empty(); });
    if (faces.empty())
        return substitutedPostScriptName(wanted);
    if (!wanted.style.empty()) {
        for (const ListedFace& f : faces)
            if (::strcasecmp(f.face.style.c_str(), wanted.style.c_str()) == 0)
                return f.postScriptName;
    }
    const auto nearest = std::min_element(faces.begin(), faces.end(), [&](const ListedFace& a, const ListedFace& b) {
        return distanceBetween(a.face, wanted) < distanceBetween(b.face, wanted);
    });
    return nearest->postScriptName;
}

std::optional<FontFace> FontNames::find(const std::string& name)
{
    if (name.empty())
        return std::nullopt;
    for (const char* object : {FC_POSTSCRIPT_NAME, FC_FULLNAME}) {
        const std::vector<FontFace> faces = findBy(object, name);
        if (!faces.empty())
            return faces.front();
    }
    // A family name stands for the family's most regular face. That face may list the name
    // as a second family ("DejaVu Sans Condensed"), so it is described by its own first family.
    const std::vector<FontFace> faces = findBy(FC_FAMILY, name);
    const auto regular = std::min_element(faces.begin(), faces.end(),
        [](const FontFace& a, const FontFace& b) { return distanceFromRegular(a) < distanceFromRegular(b); });
    if (regular == faces.end())
        return std::nullopt;
    return *regular;
}

} // namespace platform
