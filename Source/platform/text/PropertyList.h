#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// A value of an XML property list: boolean, integer, real, string, data, date (seconds
/// since 2001-01-01 GMT), array or dictionary (keys kept sorted, as the format writes them).
class PlistValue final {
public:
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue>;
    struct Data {
        std::string bytes;
    };
    struct Date {
        double seconds = 0;
    };

    PlistValue()
        : mValue(std::string())
    {
    }
    PlistValue(bool v)
        : mValue(v)
    {
    }
    PlistValue(int v)
        : mValue(std::int64_t {v})
    {
    }
    PlistValue(std::int64_t v)
        : mValue(v)
    {
    }
    PlistValue(double v)
        : mValue(v)
    {
    }
    PlistValue(const char* v)
        : mValue(std::string(v))
    {
    }
    PlistValue(std::string v)
        : mValue(std::move(v))
    {
    }
    PlistValue(Data v)
        : mValue(std::move(v))
    {
    }
    PlistValue(Date v)
        : mValue(v)
    {
    }
    PlistValue(Array v)
        : mValue(std::move(v))
    {
    }
    PlistValue(Dict v)
        : mValue(std::move(v))
    {
    }

    bool isBool() const { return std::holds_alternative<bool>(mValue); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(mValue); }
    bool isReal() const { return std::holds_alternative<double>(mValue); }
    bool isString() const { return std::holds_alternative<std::string>(mValue); }
    bool isData() const { return std::holds_alternative<Data>(mValue); }
    bool isDate() const { return std::holds_alternative<Date>(mValue); }
    bool isArray() const { return std::holds_alternative<Array>(mValue); }
    bool isDict() const { return std::holds_alternative<Dict>(mValue); }

    /// Loose readers: a number or flag of another kind converts; anything else gives the fallback.
    bool toBool(bool fallback = false) const;
    std::int64_t toInteger(std::int64_t fallback = 0) const;
    double toReal(double fallback = 0) const;
    std::string toString(const std::string& fallback = {}) const;

    const Array& array() const { return std::get<Array>(mValue); }
    Array& array() { return std::get<Array>(mValue); }
    const Dict& dict() const { return std::get<Dict>(mValue); }
    Dict& dict() { return std::get<Dict>(mValue); }
    const Data& data() const { return std::get<Data>(mValue); }
    const Date& date() const { return std::get<Date>(mValue); }

    /// Dictionary member or nothing (also when this is not a dictionary).
    const PlistValue* find(const std::string& key) const;

    bool operator==(const PlistValue& other) const;

private:
    std::variant<bool, std::int64_t, double, std::string, Data, Date, Array, Dict> mValue;
    friend bool operator==(const Data& a, const Data& b) { return a.bytes == b.bytes; }
    friend bool operator==(const Date& a, const Date& b) { return a.seconds == b.seconds; }
};

enum class PlistError { None, NotFound, Unreadable, Malformed };

struct PlistReadResult {
    PlistError error = PlistError::None;
    std::string message; // what was wrong, for the user
    PlistValue value;
    bool ok() const { return error == PlistError::None; }
};

/// Parses an XML property list strictly: malformed XML, an unknown element, a dictionary key
/// without a value or a value that does not parse is an error; nothing is silently dropped.
PlistReadResult parsePropertyList(const std::string& xml);
PlistReadResult readPropertyList(const std::string& path);

/// A standard XML property list (version 1.0, with the usual DOCTYPE).
std::string serializePropertyList(const PlistValue& root);
/// Writes atomically; answers a FileError code.
std::int32_t writePropertyList(const std::string& path, const PlistValue& root);

} // namespace platform
