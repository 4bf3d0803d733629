#pragma once

#include "core/settings/StoreReporter.h"

#include <functional>
#include <string>
#include <vector>

namespace lumfuzz {

/// Takes what a store reports and says nothing.
class QuietReporter final : public StoreReporter {
public:
    void report(const std::string& errorKey, const std::vector<std::string>&) override { keys.push_back(errorKey); }
    std::vector<std::string> keys;
};

/// Puts the input where a store keeps its file (in an emptied folder), then lets a fresh store
/// load it and save what it holds, twice. What the store kept from the input it must keep
/// unchanged: the second save writes the bytes of the first. loadAndSave answers what the store
/// held after loading, in any form that compares (its records' stored bytes, say); the second
/// load must hold the same.
void checkStoreKeepsWhatItReads(const std::string& folder, const std::string& fileName, const std::string& input,
    const std::function<std::string(const std::string& folder)>& loadAndSave);

} // namespace lumfuzz
