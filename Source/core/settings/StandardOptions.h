#pragma once

#include "core/records/OptRec.h"

#include <string>

/// The default reading options and the built-in presets 4000 to 4031 of the read-only set
/// "# Standard".
class StandardOptions final {
public:
    StandardOptions() = delete;

    static constexpr int kFirstPreset = 4000; // the defaults
    static constexpr int kLastPreset = 4031;
    /// The font size of the defaults, which read one word at a time in Center Text.
    static constexpr std::int32_t kDefaultFontSize = 48;

    /// Sets the default of every named field; the remainder switch, and the bytes of the font
    /// name after its terminator, keep what the record held.
    static void defaultWindowOptions(OptRec& rec);
    /// The defaults, then the preset's settings. A code outside 4001 to 4031 gives the
    /// defaults alone.
    static void getStandardOption(OptRec& rec, int code);
    /// "# Standard" and the preset's name from the "Display" table (key "opt00" to "opt31"),
    /// cut to 127 Mac Roman bytes; both UTF-8.
    static void getStandardOptionName(std::string& name, std::string& setName, int code);
};
