#pragma once

#include "core/records/FontRec.h"

/// The ten ready-made font and colour combinations of the reading view, by index 0 to 9.
class PresetFontInfo final {
public:
    static constexpr int count() { return 10; }
    /// The whole preset record, margin and style included; the first preset for an index out
    /// of range.
    static FontRec traits(int index);
    /// The preset's name as the preset list shows it; empty for an index out of range.
    static const char* nameAtIndex(int index);
    /// Gives font the four colours of the preset at index (the first preset for one out of
    /// range); its other fields stay.
    static void applyColours(int index, FontRec& font);
    /// The number (1 to 10) of the first preset whose four colours match the record's (alpha aside); 0 when
    /// none does.
    static int matchingPreset(const FontRec& font);
};
