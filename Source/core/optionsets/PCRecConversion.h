#pragma once

#include "core/records/OptionFileRec.h"
#include "core/records/PCRec.h"

#include <string>
#include <string_view>

/// Maps an option between its set-file form (PCRec) and its form in memory (OptionFileRec):
/// the alpha-less colours, the style spread over a weight and three flags, the timer split
/// into minutes and seconds, and font family names turned into PostScript names.
class PCRecConversion final {
public:
    PCRecConversion() = delete;

    /// The file record as a memory record: every alpha 65535, the font name mapped to its
    /// PostScript name. The fields are taken as they are; callers bring them within limits.
    static OptionFileRec convertFromPCRec(const PCRec& file);
    /// The memory record as a file record: the font name kept as it is, the timer's minutes
    /// held within their 16-bit field, the mode and its count written at both their places.
    static PCRec convertToPCRec(const OptionFileRec& options);

    /// The PostScript name of the families "Times New Roman", "Arial" and "Courier New"
    /// (plain or bold); any other name as it is.
    static std::string mapFontName(std::string_view fontName, bool bold);
};
