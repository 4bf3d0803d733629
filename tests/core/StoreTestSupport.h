#pragma once

#include "core/settings/StoreReporter.h"
#include "platform/files/FileSystem.h"

#include <ostream>
#include <string>
#include <vector>

namespace lumtest {

/// Takes every name a damaged file at path could be kept under (".corrupt" to ".corrupt99"),
/// so that it cannot be set aside.
inline void takeEveryCorruptName(const std::string& path)
{
    for (int n = 1; n <= 99; ++n)
        platform::fs::writeFileAtomically(
            path + ".corrupt" + (n == 1 ? std::string() : std::to_string(n)), "an older copy");
}

/// One report a store made: the "Error" key and its arguments.
struct StoreReport {
    std::string key;
    std::vector<std::string> arguments;
    bool operator==(const StoreReport&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const StoreReport& r)
{
    out << r.key;
    for (const auto& a : r.arguments)
        out << " [" << a << "]";
    return out;
}

/// Records what a store reports, instead of showing it.
class RecordingStoreReporter final : public StoreReporter {
public:
    void report(const std::string& errorKey, const std::vector<std::string>& arguments) override
    {
        reports.push_back({errorKey, arguments});
    }
    std::vector<StoreReport> reports;
};

} // namespace lumtest
