/*
 * Keeps a fixed table of named colour sets and turns an index into a font record, or a font record
 * back into a preset number. Indexes coming in are 0-based and fall back to the first preset when
 * out of range, while the number coming out is 1-based so that 0 can mean no match. The typeface,
 * size, style and margin are the same for the ten presets and are set in code, so the table holds
 * colours and names only.
 */
#include "reading/options/PresetFontInfo.h"

#include "core/files/ObjUtils.h"

#include <array>
#include <cstring>

namespace {

struct Preset {
    const char* name;
    ColorRec text;
    ColorRec background;
    ColorRec highlightText;
    ColorRec highlightBackground;
};

constexpr std::int32_t kFull = 65535;
constexpr std::int32_t kHalf = 32768;
constexpr std::int32_t kLight = 57671;

// Alpha is fixed at full, so the presets are opaque.
constexpr ColorRec rgb(std::int32_t r, std::int32_t g, std::int32_t b)
{
    return {r, g, b, kFull};
}

constexpr ColorRec kBlack = rgb(0, 0, 0);
constexpr ColorRec kWhite = rgb(kFull, kFull, kFull);
constexpr ColorRec kYellow = rgb(kFull, kFull, 0);
constexpr ColorRec kOlive = rgb(kHalf, kHalf, 0);
constexpr ColorRec kDarkGray = rgb(kHalf, kHalf, kHalf);
constexpr ColorRec kLightGray = rgb(kLight, kLight, kLight);
constexpr ColorRec kRed = rgb(kFull, 0, 0);
constexpr ColorRec kBlue = rgb(0, 0, kFull);

// The names are shown as they stand, their spacing included, in a fixed-pitch list.
constexpr std::array<Preset, 10> kPresets {{
    {"01 - Arial, 20, Bold, Yellow,     BC:Black, HFC:Yellow,HBC:Olive", kYellow, kBlack, kYellow, kOlive},
    {"02 - Arial, 20, Bold, Black,      BC:White, HFC:Black, HBC:Yellow", kBlack, kWhite, kBlack, kYellow},
    {"03 - Arial, 20, Bold, Dark-Gray,  BC:Black, HFC:Yellow, HBC:Black", kDarkGray, kBlack, kYellow, kBlack},
    {"04 - Arial, 20, Bold, Dark-Gray,  BC:Black, HFC:Yellow, HBC:Olive", kDarkGray, kBlack, kYellow, kOlive},
    {"05 - Arial, 20, Bold, Light-Gray, BC:White, HFC:Black, HBC:White", kLightGray, kWhite, kBlack, kWhite},
    {"06 - Arial, 20, Bold, Light-Gray, BC:White, HFC:Red,  HBC:White", kLightGray, kWhite, kRed, kWhite},
    {"07 - Arial, 20, Bold, Light-Gray, BC:White, HFC:Blue,  HBC:White", kLightGray, kWhite, kBlue, kWhite},
    {"08 - Arial, 20, Bold, Light-Gray, BC:White, HFC:Black,  HBC:Yellow", kLightGray, kWhite, kBlack, kYellow},
    {"09 - Arial, 20, Bold, Light-Gray, BC:White, HFC:Red,  HBC:Yellow", kLightGray, kWhite, kRed, kYellow},
    {"10 - Arial, 20, Bold, Light-Gray, BC:White, HFC:Blue,  HBC:Yellow", kLightGray, kWhite, kBlue, kYellow},
}};

// The range check uses count(), which has to stay equal to the size of kPresets: a larger count
// would let an index run past the table.
const Preset& presetAt(int index)
{
    return kPresets[index < 0 || index >= PresetFontInfo::count() ? 0 : static_cast<std::size_t>(index)];
}

} // namespace

// The colours come from the table; the values below are shared by the presets and have to agree
// with the "Arial, 20, Bold" written in their names.
FontRec PresetFontInfo::traits(int index)
{
    FontRec font;
    applyColours(index, font);
    font.margin = 40;
    font.style = 1; // bold
    font.size = 20;
    font.fontName.setText(platform::MacRomanText("Arial-BoldMT"));
    return font;
}

const char* PresetFontInfo::nameAtIndex(int index)
{
    return index < 0 || index >= count() ? "" : kPresets[static_cast<std::size_t>(index)].name;
}

void PresetFontInfo::applyColours(int index, FontRec& font)
{
    const Preset& p = presetAt(index);
    font.fontColor = p.text;
    font.backgroundColor = p.background;
    font.highlightFontColor = p.highlightText;
    font.highlightBackgroundColor = p.highlightBackground;
}

// Only colours are compared, so a record with another typeface or size still matches. The ten
// colour sets differ from one another, so at most one fits. The result is one above the index that
// traits() takes: dark gray on black with yellow on olive highlighting is found at index 3 and
// gives 4.
int PresetFontInfo::matchingPreset(const FontRec& font)
{
    for (int i = 0; i < count(); ++i) {
        const Preset& p = kPresets[static_cast<std::size_t>(i)];
        if (ObjUtils::equalColor(font.fontColor, p.text) && ObjUtils::equalColor(font.backgroundColor, p.background)
            && ObjUtils::equalColor(font.highlightBackgroundColor, p.highlightBackground)
            && ObjUtils::equalColor(font.highlightFontColor, p.highlightText))
            return i + 1;
    }
    return 0;
}
