#pragma once

#include "core/records/OptionFileRec.h"

#include <string>
#include <vector>

/// The readable source of a built-in custom option set (UTF-8, LF line ends):
///
///     # a comment line
///     [Option Name]
///     preset = 4009            (optional: start from that preset instead of the defaults)
///     modeOpt = 8
///     fontColor = 0 0 0        (a colour: red, green, blue, 0 to 65535; alpha is full)
///     fontName = Arial-BoldMT
///
/// Every option starts from the program's default reading options (or the named preset of
/// "# Standard") and changes only the fields its block names, by their record names.
struct OptionSetSource {
    std::vector<OptionFileRec> options; // in source order
    std::vector<std::string> problems; // "line N: ..." for each line that cannot be used

    /// The options of a source text.
    static OptionSetSource parse(const std::string& utf8Source);
    /// The set file's image: one 692-byte record per option, in name order.
    static std::string encodeSetFile(const std::vector<OptionFileRec>& options);
};
