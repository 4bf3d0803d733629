#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One line of a user list: the user's name, password and class, cleaned, in UTF-8.
struct UserListRecord {
    std::string name;
    std::string password;
    std::string className;
    /// The line's number in the file, from 1.
    int line = 0;

    bool operator==(const UserListRecord&) const = default;
};

/// The user-list text file the administrator imports: one user a line, the name, a delimiter
/// (";" or the tab, chosen by the administrator), the password, the delimiter and the class.
/// A line ends at a carriage return, a line feed, or a carriage return followed by a line feed;
/// empty lines at the end of the text are ignored, any other empty line is a faulty line. The
/// class is the rest of the line and may hold the delimiter itself. Each field loses its leading
/// blanks and delimiters (blanks, delimiters, blanks, delimiters) and its trailing blanks. The
/// word "none" as password or class means no password or no class; so does an empty class.
/// The file is UTF-8 when it is valid UTF-8, else Mac Roman.
class UserListFile final {
public:
    UserListFile() = delete;

    /// The longest line, in characters before its line end.
    static constexpr std::size_t kMaxLineCharacters = 255;
    /// The largest file read at all: far more than any list of users holds.
    static constexpr std::uint64_t kMaxFileBytes = 8u * 1024u * 1024u;
    /// What a password or class field holds to mean "none".
    static constexpr std::string_view kNone = "none";

    enum class Fault {
        None,
        LineTooLong, // 256 or more characters before the line end
        NoFirstDelimiter, // nothing after the user name
        NoSecondDelimiter, // no delimiter after the password
    };

    struct Parse {
        std::vector<UserListRecord> records;
        Fault fault = Fault::None;
        /// The faulty line's number, from 1; 0 without a fault.
        int faultLine = 0;
    };

    /// Splits and checks a whole text; the first faulty line stops it (records then holds the
    /// lines before it, which nobody may import). A text of nothing but line ends has no lines.
    static Parse parse(std::string_view bytes, char delimiter);

    /// The field cleaning: leading blanks, then leading delimiters, then blanks, then
    /// delimiters again are removed, then every trailing blank.
    static std::string cleanName(std::string_view field, char delimiter);
};
