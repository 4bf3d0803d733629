#pragma once

// For tests that link the training library: the stored images of custom option sets and the
// name fields of drill records, as the drill set editor's tests lay out their data folders.

#include "core/MacRomanFields.h"
#include "core/optionsets/PCRecConversion.h"
#include "core/records/OptionFileRec.h"
#include "core/records/PCRec.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace lumtest {

/// Fills a record's text field with the text and zeros after it.
template<std::size_t N> void putText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N - 1);
}

/// The file of a custom option set holding default options under these names, in order.
inline std::string optionSetImage(const std::vector<std::string>& names)
{
    std::string bytes;
    for (const std::string& name : names) {
        OptionFileRec option;
        putText(option.name, name);
        bytes += encodePCRec(PCRecConversion::convertToPCRec(option));
    }
    return bytes;
}

} // namespace lumtest
