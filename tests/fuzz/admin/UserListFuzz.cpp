// The first byte picks the delimiter, the rest is a user list. Whatever it holds, the users it
// reads, written out again one a line, read back the same. Cleaning a field takes a blank and a
// delimiter twice from its start, so a field may come out with more of them in front; those
// clean further on a second reading, and such users are not compared.
#include "admin/users/UserListFile.h"

#include "support/FuzzCheck.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr std::array<char, 3> kDelimiters = {',', '\t', ';'};
    const char delimiter = kDelimiters[data[0] % kDelimiters.size()];
    const UserListFile::Parse first = UserListFile::parse(lumfuzz::bytesOf(data + 1, size - 1), delimiter);
    lumfuzz::check(first.fault == UserListFile::Fault::None || first.faultLine >= 1, "a fault names its line");
    if (first.fault != UserListFile::Fault::None)
        return 0;
    std::string written;
    for (const UserListRecord& record : first.records)
        written += record.name + delimiter + record.password + delimiter + record.className + "\r";
    const UserListFile::Parse again = UserListFile::parse(written, delimiter);
    lumfuzz::check(again.fault == UserListFile::Fault::None, "a written user list reads without fault");
    lumfuzz::check(again.records.size() == first.records.size(), "a written user list keeps its users");
    const auto settled
        = [delimiter](const std::string& field) { return UserListFile::cleanName(field, delimiter) == field; };
    for (std::size_t i = 0; i < first.records.size(); ++i) {
        const UserListRecord& a = first.records[i];
        const UserListRecord& b = again.records[i];
        lumfuzz::check(b.line == a.line, "a written user keeps its line");
        if (settled(a.name) && settled(a.password) && settled(a.className))
            lumfuzz::check(a.name == b.name && a.password == b.password && a.className == b.className,
                "a written user reads back the same");
    }
    return 0;
}
