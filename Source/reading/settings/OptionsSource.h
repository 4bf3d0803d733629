#pragma once

#include "core/records/OptRec.h"

#include <cstdint>
#include <optional>

/// Where a display view that follows the user's options reads them, afresh at every use.
class OptionsSource {
public:
    virtual ~OptionsSource() = default;
    virtual void getOptions(OptRec& rec) = 0;
    /// The options as they stand, for reading at once and keeping nothing: a source that holds
    /// the record answers it in place, any other copies it into scratch and answers that.
    virtual const OptRec& readOptions(OptRec& scratch)
    {
        getOptions(scratch);
        return scratch;
    }
    /// A count that moves whenever what getOptions answers may have changed, so that a reader
    /// may keep what it read while the count stands; none when the source cannot tell, and
    /// then every use reads afresh.
    virtual std::optional<std::uint64_t> changeCount() { return std::nullopt; }
};
