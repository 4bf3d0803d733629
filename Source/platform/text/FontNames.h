#pragma once

#include <optional>
#include <string>

namespace platform {

/// One installed font face as the font library describes it.
struct FontFace {
    std::string family; // the face's first family name, as the toolkit lists it
    std::string style; // "Bold", "Condensed Oblique", ...
    int weight = 400; // OpenType scale: 400 regular, 700 bold
    bool italic = false; // italic or oblique
    int width = 100; // percent of the normal width: 87 semi-condensed, 75 condensed

    bool operator==(const FontFace&) const = default;
};

/// Finds installed fonts by the names that option records carry (through fontconfig).
class FontNames final {
public:
    FontNames() = delete;

    /// The installed face of this name: a PostScript name ("DejaVuSansMono-Bold") first, then
    /// a full name ("DejaVu Sans Mono Bold"), then a family name (its most regular face: upright,
    /// nearest to normal weight and width). Letter case does not count. Nothing when no
    /// installed font has the name.
    static std::optional<FontFace> find(const std::string& name);
    /// The PostScript name of the installed face a toolkit's choice describes: among the faces
    /// of its family, the one of its style name (letter case aside), else the nearest in
    /// slant, weight and width. A family with no face of its own (a generic name such as
    /// "Sans Serif") gives the face fontconfig puts in its place. Nothing when no installed
    /// face answers or it has no PostScript name.
    static std::optional<std::string> postScriptName(const FontFace& face);
};

} // namespace platform
