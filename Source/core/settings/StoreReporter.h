#pragma once

#include <string>
#include <vector>

/// How a store tells the user about its file: a text of the "Error" table, by key, with the
/// arguments that fill its "%@" places in order. The program shows it as an alert
/// (`AlertStoreReporter`); a test hands in a recorder.
class StoreReporter {
public:
    virtual ~StoreReporter() = default;
    virtual void report(const std::string& errorKey, const std::vector<std::string>& arguments) = 0;
};
