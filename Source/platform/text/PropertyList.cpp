/*
 * Turns XML property lists into PlistValue trees and back, and converts single values between
 * types. Reading starts in parsePropertyList, which lets pugixml build the node tree, checks what
 * stands at the top level and hands the one value to a Reader; the Reader calls itself for nested
 * containers and stops at the first failure, keeping a message with its line. Writing goes the
 * other way: writeValue walks the tree and appends to one string. Both sides must agree on
 * escapes, base64, dates and special reals, so a change to one usually needs its match in the
 * other.
 */
#include "platform/text/PropertyList.h"

#include "platform/files/FileSystem.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace platform {

// ---------------------------------------------------------------------------------------
// PlistValue

bool PlistValue::toBool(bool fallback) const
{
    // Numbers are true unless they equal zero, so a NaN real is true as well; a string, date, data
    // or container gives the fallback.
    if (isBool())
        return std::get<bool>(mValue);
    if (isInteger())
        return std::get<std::int64_t>(mValue) != 0;
    if (isReal())
        return std::get<double>(mValue) != 0;
    return fallback;
}

// A real loses its fraction towards zero: 2.9 gives 2 and -2.9 gives -2. Values out of range are
// clamped before the cast, because casting them would be undefined behaviour. NaN has no nearest
// integer and gives the fallback.
std::int64_t PlistValue::toInteger(std::int64_t fallback) const
{
    if (isInteger())
        return std::get<std::int64_t>(mValue);
    if (isBool())
        return std::get<bool>(mValue) ? 1 : 0;
    if (isReal()) {
        const double d = std::get<double>(mValue);
        if (std::isnan(d))
            return fallback;
        // 2^63 is exactly representable; anything at or beyond it saturates.
        constexpr double limit = 9223372036854775808.0;
        if (d >= limit)
            return std::numeric_limits<std::int64_t>::max();
        // -2^63 itself fits an int64, so this test is strict while the upper one includes the
        // limit.
        if (d < -limit)
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    return fallback;
}

double PlistValue::toReal(double fallback) const
{
    if (isReal())
        return std::get<double>(mValue);
    // A double has 53 bits of precision, so an integer beyond 2^53 may come out rounded.
    if (isInteger())
        return static_cast<double>(std::get<std::int64_t>(mValue));
    if (isBool())
        return std::get<bool>(mValue) ? 1.0 : 0.0;
    return fallback;
}

std::string PlistValue::toString(const std::string& fallback) const
{
    return isString() ? std::get<std::string>(mValue) : fallback;
}

// Null means either that this value is no dictionary or that the key is absent. The result points
// into the dictionary, so it must not be kept once that dictionary changes or goes away.
const PlistValue* PlistValue::find(const std::string& key) const
{
    if (!isDict())
        return nullptr;
    const Dict& d = dict();
    auto it = d.find(key);
    return it == d.end() ? nullptr : &it->second;
}

bool PlistValue::operator==(const PlistValue& other) const
{
    // The held type counts too: integer 1 and real 1.0 differ, and a real NaN is unequal even to
    // itself.
    return mValue == other.mValue;
}

namespace {

// ---------------------------------------------------------------------------------------
// Pieces shared by reader and writer

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Dates count from 2001-01-01 00:00:00 GMT.
constexpr std::chrono::sys_days kDateEpoch = std::chrono::sys_days(std::chrono::year(2001) / std::chrono::January / 1);

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isXmlSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isXmlSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isBlank(std::string_view s)
{
    return trimmed(s).empty();
}

// The size of cp picks one to four bytes, with six bits in each byte after the first: 0x20AC (the
// euro sign) gives E2 82 AC. The caller has to refuse surrogates and values above 0x10FFFF
// beforehand, as decodeReferences does.
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// ---------------------------------------------------------------------------------------
// Reading

// pugixml passes an unknown entity through as text; we decode references ourselves so
// that "&bogus;" is an error instead of silently becoming part of a string.
bool decodeReferences(std::string_view in, std::string& out, std::string& problem)
{
    // Decoded text is appended to what out already holds, which lets Reader::text join several
    // pieces.
    out.reserve(out.size() + in.size());
    size_t i = 0;
    while (i < in.size()) {
        const char c = in[i];
        if (c != '&') {
            out += c;
            ++i;
            continue;
        }
        // A name may have up to 11 characters, enough for "#x10FFFF" with some leading zeros. The
        // limit keeps a plain ampersand from being paired with a semicolon far behind it and
        // reported as a very long entity.
        const size_t semicolon = in.find(';', i + 1);
        if (semicolon == std::string_view::npos || semicolon - i > 12) {
            problem = "a stray \"&\" in text";
            return false;
        }
        const std::string_view name = in.substr(i + 1, semicolon - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() >= 2 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            std::uint32_t cp = 0;
            // The number must use up the whole name: "&#12z;" stops at the z and is refused. One
            // too large for 32 bits sets ec, so it cannot wrap round into a valid character.
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            // "&#0;" is how the writer keeps a NUL byte of a string, so it reads back as one.
            if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || cp > 0x10FFFF
                || (cp >= 0xD800 && cp <= 0xDFFF)) {
                problem = "a bad character reference \"&" + std::string(name) + ";\"";
                return false;
            }
            appendUtf8(out, cp);
        } else {
            problem = "an unknown entity \"&" + std::string(name) + ";\"";
            return false;
        }
        i = semicolon + 1;
    }
    return true;
}

// Reads the digits as an unsigned magnitude with the sign kept apart, which leaves room for the
// lowest int64, whose magnitude is one above the highest. A sign may stand before hexadecimal too,
// so "-0x10" gives -16. Empty text, trailing characters and overflow give nothing.
std::optional<std::int64_t> parseInteger(std::string_view text)
{
    std::string_view s = trimmed(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    constexpr std::uint64_t maxPositive = std::numeric_limits<std::int64_t>::max();
    if (negative) {
        if (magnitude > maxPositive + 1)
            return std::nullopt;
        // The magnitude 2^63 does not fit an int64, so it cannot be cast first and negated
        // afterwards; it is mapped to the minimum directly.
        return magnitude == maxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                            : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > maxPositive)
        return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

// Locale-independent (Qt sets the process locale, which would change strtod's decimal point).
std::optional<double> parseReal(std::string_view text)
{
    std::string_view s = trimmed(text);
    // from_chars accepts no leading plus, so it is taken off here. The "+infinity" that formatReal
    // writes depends on this to read back.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty() || s.front() == '+')
        return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

// Packs four characters into a 24-bit group that holds up to three bytes. For "TQ==" the sextets
// are 19 and 16, the group is 0x4D0000 and the one byte kept is 0x4D, "M". Empty text is valid and
// gives empty data.
std::optional<std::string> decodeBase64(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    // Blanks go first because the writer breaks data into indented lines; the groups of four are
    // counted on what remains.
    for (char c : text)
        if (!isXmlSpace(c))
            compact += c;
    if (compact.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(compact.size() / 4 * 3);
    for (size_t i = 0; i < compact.size(); i += 4) {
        const bool last = i + 4 == compact.size();
        std::uint32_t group = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = compact[i + k];
            std::uint32_t sextet = 0;
            if (c == '=') {
                // Padding only at the very end, at most two, and nothing after it.
                if (!last || k < 2)
                    return std::nullopt;
                ++padding;
            } else {
                if (padding > 0)
                    return std::nullopt;
                const size_t pos = kBase64Alphabet.find(c);
                if (pos == std::string_view::npos)
                    return std::nullopt;
                sextet = static_cast<std::uint32_t>(pos);
            }
            // A padding sign shifts in six zero bits, so the real bytes keep their places at the
            // top of the group.
            group = (group << 6) | sextet;
        }
        out += static_cast<char>((group >> 16) & 0xFF);
        if (padding < 2)
            out += static_cast<char>((group >> 8) & 0xFF);
        if (padding < 1)
            out += static_cast<char>(group & 0xFF);
    }
    return out;
}

std::optional<double> parseDate(std::string_view text)
{
    // YYYY-MM-DDTHH:MM:SSZ, nothing more and nothing less.
    const std::string_view s = trimmed(text);
    constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
    if (s.size() != shape.size())
        return std::nullopt;
    for (size_t i = 0; i < shape.size(); ++i) {
        // Once the shape matches, the positions that number() reads below are known to hold
        // digits, so it needs no checks of its own.
        if (shape[i] == 'd' ? (s[i] < '0' || s[i] > '9') : s[i] != shape[i])
            return std::nullopt;
    }
    auto number = [s](size_t at, size_t len) {
        int n = 0;
        for (size_t i = at; i < at + len; ++i)
            n = n * 10 + (s[i] - '0');
        return n;
    };
    using namespace std::chrono;
    const year_month_day day {year(number(0, 4)), month(static_cast<unsigned>(number(5, 2))),
        std::chrono::day(static_cast<unsigned>(number(8, 2)))};
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    // ok() refuses days that the month lacks, such as 30 February. A leap second written as 60 is
    // refused as well.
    if (!day.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // Days before 2001 are negative, and the time of day is still added on: 2000-12-31T23:59:59Z
    // is -86400 + 86399 = -1.
    const std::int64_t days = (sys_days(day) - kDateEpoch).count();
    return static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second);
}

// Turns the nodes of one document into values by recursive descent. It holds just a view of the
// XML text, which it needs for line numbers, so that text must outlive it. A failed call answers
// nothing and leaves the reason in message().
class Reader final {
public:
    explicit Reader(std::string_view xml)
        : mXml(xml)
    {
    }

    std::optional<PlistValue> value(pugi::xml_node node, int depth);
    std::string message() const { return mMessage; }

    // Records the first failure and where it happened.
    std::nullopt_t fail(pugi::xml_node at, const std::string& what)
    {
        // Failures are passed up through the containers, and keeping the first message preserves
        // the innermost cause. The nullopt returned lets a caller report and leave in one
        // statement, whichever optional it answers with.
        if (mMessage.empty())
            mMessage = where(at ? at.offset_debug() : -1) + what;
        return std::nullopt;
    }

    std::string where(std::ptrdiff_t offset) const
    {
        // A negative offset means that the position is unknown, and the message then goes without
        // a line prefix.
        if (offset < 0)
            return {};
        const size_t end = std::min(static_cast<size_t>(offset), mXml.size());
        const auto line = 1 + std::count(mXml.begin(), mXml.begin() + static_cast<std::ptrdiff_t>(end), '\n');
        return "line " + std::to_string(line) + ": ";
    }

private:
    // Bounds the recursion and with it the use of the stack. The outermost value has depth 0, so a
    // value at depth 512 is still read and one at 513 is refused.
    static constexpr int kMaxDepth = 512;

    std::optional<std::string> text(pugi::xml_node node);
    bool onlyElements(pugi::xml_node node);
    std::optional<PlistValue> dict(pugi::xml_node node, int depth);
    std::optional<PlistValue> array(pugi::xml_node node, int depth);

    std::string_view mXml;
    std::string mMessage;
};

// The character content of a leaf element (string, key, integer, ...).
std::optional<std::string> Reader::text(pugi::xml_node node)
{
    std::string out;
    for (pugi::xml_node child : node.children()) {
        // CDATA is taken as it stands, while ordinary text has its references decoded: "&amp;"
        // stays five characters in the first and becomes one in the second. The pieces are joined
        // in document order.
        if (child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_pcdata) {
            std::string problem;
            if (!decodeReferences(child.value(), out, problem))
                return fail(node, problem + " in <" + node.name() + ">");
        } else if (child.type() == pugi::node_element) {
            return fail(child, std::string("unexpected <") + child.name() + "> inside <" + node.name() + ">");
        }
    }
    return out;
}

// Containers hold elements and the whitespace between them, nothing else.
bool Reader::onlyElements(pugi::xml_node node)
{
    // The text is tested with its references still undecoded, so even "&#32;" between elements
    // counts as stray text, as does a CDATA section of blanks.
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_cdata || (child.type() == pugi::node_pcdata && !isBlank(child.value()))) {
            fail(node, std::string("text outside a value in <") + node.name() + ">");
            return false;
        }
    }
    return true;
}

// Takes the child elements in pairs, a key and the element after it as its value. The loop
// variable is moved on to the value at the end, so that the next step lands behind the pair.
std::optional<PlistValue> Reader::dict(pugi::xml_node node, int depth)
{
    if (!onlyElements(node))
        return std::nullopt;
    PlistValue::Dict result;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::string_view(child.name()) != "key")
            return fail(child, std::string("a <") + child.name() + "> in a dictionary without a <key> before it");
        auto key = text(child);
        if (!key)
            return std::nullopt;
        // The parser keeps whitespace as text nodes, so the node right after a key is often a line
        // end and has to be stepped over.
        pugi::xml_node valueNode = child.next_sibling();
        while (valueNode && valueNode.type() != pugi::node_element)
            valueNode = valueNode.next_sibling();
        // Two keys in a row mean that the first has no value. Without this test the second would
        // be read as a value and reported as a key outside a dictionary.
        if (!valueNode || std::string_view(valueNode.name()) == "key")
            return fail(child, "the key \"" + *key + "\" has no value");
        auto v = value(valueNode, depth + 1);
        if (!v)
            return std::nullopt;
        // emplace leaves an existing entry alone and says so, which makes a repeated key an error
        // instead of a silent loss of one value.
        if (!result.emplace(*key, std::move(*v)).second)
            return fail(child, "the key \"" + *key + "\" appears twice");
        child = valueNode;
    }
    return PlistValue(std::move(result));
}

std::optional<PlistValue> Reader::array(pugi::xml_node node, int depth)
{
    if (!onlyElements(node))
        return std::nullopt;
    PlistValue::Array result;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        // One unreadable item fails the whole array; its message is already recorded, so nothing
        // is added here.
        auto v = value(child, depth + 1);
        if (!v)
            return std::nullopt;
        result.push_back(std::move(*v));
    }
    return PlistValue(std::move(result));
}

// Picks the conversion by element name. Containers come back here for their members with a depth
// one higher, which is what makes the depth test limit the nesting.
std::optional<PlistValue> Reader::value(pugi::xml_node node, int depth)
{
    if (depth > kMaxDepth)
        return fail(node, "values nested too deeply");
    const std::string_view name = node.name();
    if (name == "dict")
        return dict(node, depth);
    if (name == "array")
        return array(node, depth);
    if (name == "true" || name == "false") {
        auto t = text(node);
        if (!t)
            return std::nullopt;
        if (!isBlank(*t))
            return fail(node, "<" + std::string(name) + "> must be empty");
        return PlistValue(name == "true");
    }
    // Names are checked before the text is read, so that an unknown element is reported by its own
    // name and not by something inside it. It also leaves date as the one case remaining after the
    // branches below.
    if (name != "string" && name != "integer" && name != "real" && name != "data" && name != "date") {
        if (name == "key")
            return fail(node, "a <key> outside a dictionary");
        return fail(node, "unknown element <" + std::string(name) + ">");
    }

    auto t = text(node);
    if (!t)
        return std::nullopt;
    if (name == "string")
        return PlistValue(std::move(*t));
    if (name == "integer") {
        if (auto i = parseInteger(*t))
            return PlistValue(*i);
        return fail(node, "\"" + *t + "\" is not a 64-bit integer");
    }
    if (name == "real") {
        if (auto r = parseReal(*t))
            return PlistValue(*r);
        return fail(node, "\"" + *t + "\" is not a number");
    }
    if (name == "data") {
        if (auto d = decodeBase64(*t))
            return PlistValue(PlistValue::Data {std::move(*d)});
        return fail(node, "the <data> is not valid base64");
    }
    if (auto d = parseDate(*t))
        return PlistValue(PlistValue::Date {*d});
    return fail(node, "\"" + *t + "\" is not a date of the form YYYY-MM-DDTHH:MM:SSZ");
}

// ---------------------------------------------------------------------------------------
// Writing

void appendEscaped(std::string& out, std::string_view s)
{
    // The text goes between tags and not into attributes, so quotes can stay as they are.
    for (char c : s) {
        // As unsigned values the bytes of multi-byte UTF-8 characters lie at 0x80 and above. Where
        // char is signed they would be negative and pass for control characters below.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\t':
        case '\n':
            out += c;
            break;
        default:
            // A raw CR would read back as LF, other control characters are not XML text:
            // write them as references so that they survive the round trip.
            if (u < 0x20)
                out += "&#" + std::to_string(u) + ";";
            else
                out += c;
        }
    }
}

// Turns three bytes into four characters, filling a short last group with zero bits and marking it
// with padding. The single byte 0x4D ("M") makes the group 0x4D0000 and gives "TQ=="; four bytes
// give eight characters.
std::string encodeBase64(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        out += kBase64Alphabet[(group >> 18) & 0x3F];
        out += kBase64Alphabet[(group >> 12) & 0x3F];
        out += n > 1 ? kBase64Alphabet[(group >> 6) & 0x3F] : '=';
        out += n > 2 ? kBase64Alphabet[group & 0x3F] : '=';
    }
    return out;
}

std::string formatReal(double d)
{
    // NaN and the infinities get fixed spellings that parseReal accepts, once it has dropped the
    // plus sign.
    if (std::isnan(d))
        return "nan";
    if (std::isinf(d))
        return d > 0 ? "+infinity" : "-infinity";
    // Shortest text that reads back as the same double; integral values come out as "2".
    std::array<char, 64> buffer {};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
    if (ec != std::errc())
        return "0";
    return std::string(buffer.data(), end);
}

std::string formatDate(double seconds)
{
    using namespace std::chrono;
    // The format has four-digit years: keep the value inside 0000-01-01 .. 9999-12-31.
    const double first = static_cast<double>((sys_days(year(0) / January / 1) - kDateEpoch).count() * 86400);
    const double last
        = static_cast<double>((sys_days(year(9999) / December / 31) - kDateEpoch).count() * 86400 + 86399);
    // NaN and the infinities have no calendar form and become the epoch, 2001-01-01T00:00:00Z.
    // This must come before the cast below, which has no defined result for them.
    if (!std::isfinite(seconds))
        seconds = 0;
    // Rounding down, not towards zero, gives times before 2001 the earlier second as well: -0.5
    // becomes -1. A fraction of a second is lost in writing, as the format has no place for it.
    seconds = std::clamp(std::floor(seconds), first, last);
    const auto whole = static_cast<std::int64_t>(seconds);
    std::int64_t days = whole / 86400;
    std::int64_t rest = whole % 86400;
    // Integer division truncates towards zero, so a time before the epoch can leave a negative
    // rest. For -1 that is day 0 with rest -1, corrected to day -1 with rest 86399, which prints
    // as 2000-12-31T23:59:59Z.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const year_month_day day {kDateEpoch + std::chrono::days(days)};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(day.year()),
        static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), static_cast<int>(rest / 3600),
        static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buffer;
}

// Appends one value with its indentation and line end, and calls itself one level deeper for the
// members of a container. Tabs go around elements but not inside a string, where they would become
// part of its content.
void writeValue(std::string& out, const PlistValue& v, int depth)
{
    const std::string indent(static_cast<size_t>(depth), '\t');
    out += indent;
    if (v.isDict()) {
        if (v.dict().empty()) {
            out += "<dict/>\n";
            return;
        }
        out += "<dict>\n";
        // The key carries one tab more than the dictionary, the same indentation that depth + 1
        // gives its value.
        for (const auto& [key, member] : v.dict()) {
            out += indent;
            out += "\t<key>";
            appendEscaped(out, key);
            out += "</key>\n";
            writeValue(out, member, depth + 1);
        }
        out += indent + "</dict>\n";
    } else if (v.isArray()) {
        if (v.array().empty()) {
            out += "<array/>\n";
            return;
        }
        out += "<array>\n";
        for (const PlistValue& item : v.array())
            writeValue(out, item, depth + 1);
        out += indent + "</array>\n";
    } else if (v.isBool()) {
        out += v.toBool() ? "<true/>\n" : "<false/>\n";
    } else if (v.isInteger()) {
        out += "<integer>" + std::to_string(v.toInteger()) + "</integer>\n";
    } else if (v.isReal()) {
        out += "<real>" + formatReal(v.toReal()) + "</real>\n";
    } else if (v.isString()) {
        out += "<string>";
        appendEscaped(out, v.toString());
        out += "</string>\n";
    } else if (v.isData()) {
        out += "<data>\n";
        const std::string encoded = encodeBase64(v.data().bytes);
        // A full line of 76 characters is 19 whole base64 groups, or 57 bytes. The tabs and line
        // ends added inside the element are dropped again by decodeBase64.
        constexpr size_t lineLength = 76;
        for (size_t i = 0; i < encoded.size(); i += lineLength)
            out += indent + encoded.substr(i, lineLength) + "\n";
        out += indent + "</data>\n";
    } else if (v.isDate()) {
        out += "<date>" + formatDate(v.date().seconds) + "</date>\n";
    }
}

PlistReadResult malformed(std::string message)
{
    PlistReadResult r;
    r.error = PlistError::Malformed;
    r.message = std::move(message);
    return r;
}

} // namespace

PlistReadResult parsePropertyList(const std::string& xml)
{
    // pugixml's strings end at a NUL byte, which would cut a value short without a word.
    if (const size_t nul = xml.find('\0'); nul != std::string::npos)
        return malformed(Reader(xml).where(static_cast<std::ptrdiff_t>(nul)) + "a NUL byte in the file");

    // As a fragment, pugixml keeps text and extra elements at the top level for us to
    // reject instead of dropping them; references are decoded by the reader.
    constexpr unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment
                                     | pugi::parse_declaration | pugi::parse_doctype)
        & ~pugi::parse_escapes;
    // Whitespace is kept as text nodes, since a string made of blanks would otherwise come back
    // empty. In exchange, the loops here and in the Reader have to pass over blank text between
    // elements.
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_auto);
    Reader reader(xml);
    if (!parsed)
        return malformed(
            reader.where(parsed.offset) + "the XML is malformed or cut short (" + parsed.description() + ")");

    pugi::xml_node root;
    for (pugi::xml_node node : doc.children()) {
        switch (node.type()) {
        case pugi::node_element:
            if (root)
                return malformed(reader.where(node.offset_debug()) + "more than one top-level element");
            root = node;
            break;
        case pugi::node_pcdata:
            if (!isBlank(node.value()))
                return malformed(reader.where(node.offset_debug()) + "text outside the <plist> element");
            break;
        case pugi::node_cdata:
            return malformed(reader.where(node.offset_debug()) + "text outside the <plist> element");
        case pugi::node_declaration:
            // Blank text counts as a node too, so even an empty line ahead of the declaration is
            // refused, as XML itself demands.
            if (node != doc.first_child())
                return malformed(reader.where(node.offset_debug()) + "the XML declaration is not at the start");
            break;
        // The doctype arrives here and is let through without a look at its content.
        default:
            break;
        }
    }
    if (!root)
        return malformed("there is no <plist> element");
    if (std::string_view(root.name()) != "plist")
        return malformed(
            reader.where(root.offset_debug()) + "the top-level element is <" + root.name() + ">, not <plist>");

    pugi::xml_node valueNode;
    // Elements after the first value are an error rather than ignored, so a file with two values
    // does not lose one unnoticed. Attributes such as the version are not examined.
    for (pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_element) {
            if (valueNode)
                return malformed(reader.where(child.offset_debug()) + "<plist> holds more than one value");
            valueNode = child;
        } else if (child.type() == pugi::node_cdata || (child.type() == pugi::node_pcdata && !isBlank(child.value()))) {
            return malformed(reader.where(child.offset_debug()) + "text outside a value in <plist>");
        }
    }
    if (!valueNode)
        return malformed(reader.where(root.offset_debug()) + "<plist> holds no value");

    auto value = reader.value(valueNode, 0);
    if (!value)
        return malformed(reader.message());
    PlistReadResult result;
    result.value = std::move(*value);
    return result;
}

PlistReadResult readPropertyList(const std::string& path)
{
    auto bytes = fs::readFile(path);
    if (!bytes) {
        PlistReadResult r;
        // Existence is asked after the read has failed, just to choose between the two errors: a
        // file that is there but gives no bytes is reported as unreadable.
        const bool missing = !fs::exists(path);
        r.error = missing ? PlistError::NotFound : PlistError::Unreadable;
        r.message = path + (missing ? ": the file does not exist" : ": the file cannot be read");
        return r;
    }
    PlistReadResult r = parsePropertyList(*bytes);
    if (!r.ok())
        r.message = path + ": " + r.message;
    return r;
}

std::string serializePropertyList(const PlistValue& root)
{
    // The header declares UTF-8, and strings are copied byte for byte apart from the escapes, so
    // the tree has to hold UTF-8 already.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n";
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

std::int32_t writePropertyList(const std::string& path, const PlistValue& root)
{
    // The whole text is built in memory before the file is touched, and the result code of the
    // write goes to the caller unchanged.
    return fs::writeFileAtomically(path, serializePropertyList(root));
}

} // namespace platform
