#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// Localized string tables ("Error", "Display", "Tooltips", "Wizard", "Tips"), each a file
/// "<Table>.strings" in the resource folder, read once on first use. A missing table or key
/// gives the key itself.
///
/// File format (UTF-8): lines of the form  "Key" = "Text";  with \" \\ \n \t escapes;
/// blank lines and lines starting with // are ignored.
class StringTables final {
public:
    static StringTables& instance();

    /// The folder the tables are read from (ending in "/" or not); forgets loaded tables.
    void setFolder(const std::string& folder);
    std::string text(std::string_view table, std::string_view key);
    bool has(std::string_view table, std::string_view key);

    /// Parses one table's text; answers false (and keeps what parsed) on a malformed line.
    static bool parse(std::string_view source, std::map<std::string, std::string, std::less<>>& out);

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    const Table& table(std::string_view name);

    std::string mFolder;
    std::map<std::string, Table, std::less<>> mTables;
};

} // namespace platform
