#include "platform/text/StringTables.h"

#include "platform/files/BundleLocation.h"
#include "platform/files/FileSystem.h"

#include <optional>

namespace platform {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

void skipSpaces(std::string_view line, size_t& i)
{
    while (i < line.size() && isSpace(line[i]))
        ++i;
}

// A quoted string starting at line[i] (the opening quote); leaves i after the closing quote.
std::optional<std::string> quoted(std::string_view line, size_t& i)
{
    if (i >= line.size() || line[i] != '"')
        return std::nullopt;
    std::string out;
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            ++i;
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= line.size())
            return std::nullopt;
        switch (line[i]) {
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt; // no closing quote
}

// One  "Key" = "Text";  line, optionally followed by a // comment.
bool parseLine(std::string_view line, std::string& key, std::string& text)
{
    size_t i = 0;
    skipSpaces(line, i);
    auto k = quoted(line, i);
    if (!k)
        return false;
    skipSpaces(line, i);
    if (i >= line.size() || line[i] != '=')
        return false;
    ++i;
    skipSpaces(line, i);
    auto t = quoted(line, i);
    if (!t)
        return false;
    skipSpaces(line, i);
    if (i >= line.size() || line[i] != ';')
        return false;
    ++i;
    skipSpaces(line, i);
    if (i < line.size() && line.substr(i, 2) != "//")
        return false;
    key = std::move(*k);
    text = std::move(*t);
    return true;
}

std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

StringTables& StringTables::instance()
{
    static StringTables tables;
    return tables;
}

void StringTables::setFolder(const std::string& folder)
{
    mFolder = withSlash(folder);
    mTables.clear();
}

std::string StringTables::text(std::string_view tableName, std::string_view key)
{
    const Table& t = table(tableName);
    auto it = t.find(key);
    return it == t.end() ? std::string(key) : it->second;
}

bool StringTables::has(std::string_view tableName, std::string_view key)
{
    const Table& t = table(tableName);
    return t.find(key) != t.end();
}

bool StringTables::parse(std::string_view source, Table& out)
{
    if (source.substr(0, 3) == "\xEF\xBB\xBF")
        source.remove_prefix(3);
    bool ok = true;
    while (!source.empty()) {
        const size_t newline = source.find('\n');
        std::string_view line = source.substr(0, newline);
        source.remove_prefix(newline == std::string_view::npos ? source.size() : newline + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        size_t start = 0;
        skipSpaces(line, start);
        const std::string_view body = line.substr(start);
        if (body.empty() || body.substr(0, 2) == "//")
            continue;
        std::string key;
        std::string text;
        if (parseLine(body, key, text))
            out.insert_or_assign(std::move(key), std::move(text));
        else
            ok = false; // keep going: one bad line should not hide the rest of the table
    }
    return ok;
}

const StringTables::Table& StringTables::table(std::string_view name)
{
    // Without a folder of its own the program reads the bundle's resources. Tables are
    // cached by their full path, so pointing the bundle elsewhere (tests do) is noticed.
    const std::string folder = mFolder.empty() ? withSlash(bundlePath()) + "Contents/Resources/" : mFolder;
    std::string path = folder + std::string(name) + ".strings";
    if (auto it = mTables.find(path); it != mTables.end())
        return it->second;
    Table loaded;
    if (auto bytes = fs::readFile(path))
        parse(*bytes, loaded);
    // A missing table is remembered as empty, so it is looked for only once.
    return mTables.emplace(std::move(path), std::move(loaded)).first->second;
}

} // namespace platform
