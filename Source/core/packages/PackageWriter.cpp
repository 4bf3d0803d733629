/*
 * Builds packages as byte strings, applying on the writing side the rules that would make an
 * unpacker refuse or misread an entry. E-books, game texts and courses share the sized form of
 * sizedEntryPackage(), while test sets use marker lines beginning with "!!!". A builder returns
 * the complete package or nothing, and leaves the reason in *problem when the caller gave one.
 */
#include "core/packages/PackageWriter.h"

#include "core/packages/CoursePackageUnpacker.h"
#include "core/packages/PackageUnpacker.h"
#include "core/packages/TestPackageUnpacker.h"
#include "core/users/NameCheck.h"
#include "platform/text/MacRoman.h"

namespace {

void appendLittleEndian32(std::string& out, std::uint32_t v)
{
    // Lowest byte first, the order readLittleEndian32() expects: 272 becomes 10 01 00 00 in hex.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

bool refuse(std::string* problem, const std::string& why)
{
    if (problem)
        *problem = why;
    // The constant false lets a check report and return in one statement.
    return false;
}

bool nameAllowed(const platform::MacRomanText& name, std::size_t limit, std::string* problem)
{
    const std::string utf8 = platform::macRomanToUtf8(name);
    if (!isValidPathName(utf8, limit))
        return refuse(problem, "the name \"" + utf8 + "\" cannot be unpacked");
    return true;
}

bool contentLinesAllowed(const PackageEntry& entry, bool isLast, std::string* problem)
{
    const std::string& c = entry.content;
    const std::string who = platform::macRomanToUtf8(entry.name);
    std::size_t at = 0;
    while (at < c.size()) {
        std::size_t lf = c.find('\n', at);
        // The line includes its line feed, which therefore counts towards the length limit.
        // "ab\ncd" is checked as bytes 0 to 3 and then 3 to 5.
        std::size_t end = lf == std::string::npos ? c.size() : lf + 1;
        // Only the start of a line matters, because that is where the next entry's marker stands;
        // "!!!" further along is accepted.
        if (c.compare(at, 3, "!!!") == 0)
            return refuse(problem, who + ": a line begins with \"!!!\"");
        if (end - at > TestPackageUnpacker::kMaxLine)
            return refuse(problem, who + ": a line is longer than a package line may be");
        // The next entry's marker is appended directly after this content, so without a line feed
        // it would not begin a line. The last entry has nothing after it and may end without one.
        if (lf == std::string::npos && !isLast)
            return refuse(problem, who + ": the last line has no line end");
        at = end;
    }
    return true;
}

// The form of the e-book and game text packages: a count, then per entry its size, its name
// in a NUL-terminated field and its bytes. Names are plain file names, or paths inside the
// "Courses" folder for the course package.
std::optional<std::string> sizedEntryPackage(
    const std::vector<PackageEntry>& entries, std::string* problem, bool coursePaths = false)
{
    std::string out;
    appendLittleEndian32(out, static_cast<std::uint32_t>(entries.size()));
    for (const auto& e : entries) {
        const std::string utf8 = platform::macRomanToUtf8(e.name);
        // The inner check gets no problem pointer because the message below serves both kinds of
        // name.
        if (coursePaths ? !CoursePackageUnpacker::isCourseEntryName(utf8)
                        : !nameAllowed(e.name, kSizedEntryNameField - 1, nullptr)) {
            refuse(problem, "the name \"" + utf8 + "\" cannot be unpacked");
            return std::nullopt;
        }
        // The size must fit its 32-bit field.
        if (e.content.size() > 0xFFFFFFFFu) {
            refuse(problem, "an entry is too large");
            return std::nullopt;
        }
        appendLittleEndian32(out, static_cast<std::uint32_t>(e.content.size()));
        std::string field = e.name.bytes();
        // Padding to exactly 100 bytes puts the content at a fixed 104 bytes from the start of the
        // entry; a name of 5 bytes gets 95 NULs.
        field.resize(kSizedEntryNameField, '\0');
        out += field;
        out += e.content;
    }
    return out;
}

} // namespace

std::optional<std::string> buildTestSetPackage(const std::vector<PackageEntry>& entries, std::string* problem)
{
    // At most 32767 files are accepted.
    if (entries.size() > 0x7FFF) {
        refuse(problem, "too many files");
        return std::nullopt;
    }
    std::string out;
    appendLittleEndian32(out, static_cast<std::uint32_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        // A carriage return inside a name would look like the end of the marker line, which is
        // closed with "\r\n" below.
        if (!nameAllowed(e.name, kMaxPackageEntryName, problem) || e.name.bytes().find('\r') != std::string::npos
            || !contentLinesAllowed(e, i + 1 == entries.size(), problem)) {
            if (problem && problem->empty())
                *problem = "a name holds a line end";
            return std::nullopt;
        }
        // No size is stored in this form: an entry's content runs until the next marker line,
        // which is why its lines are checked first.
        out += "!!!";
        out += e.name.bytes();
        out += "\r\n";
        out += e.content;
    }
    return out;
}

std::optional<std::string> buildEBookPackage(const std::vector<PackageEntry>& entries, std::string* problem)
{
    return sizedEntryPackage(entries, problem);
}

std::optional<std::string> buildGameTextPackage(const std::vector<PackageEntry>& entries, std::string* problem)
{
    for (const auto& e : entries) {
        // The test for an empty name comes first, since front() needs at least one byte.
        if (e.name.empty() || e.name.bytes().front() != '#') {
            refuse(problem, "the game text \"" + platform::macRomanToUtf8(e.name) + "\" is not a built-in one");
            return std::nullopt;
        }
    }
    return sizedEntryPackage(entries, problem);
}

std::optional<std::string> buildCoursePackage(const std::vector<PackageEntry>& entries, std::string* problem)
{
    // The flag selects the three-part path check in place of the plain file name check; the layout
    // stays the same.
    return sizedEntryPackage(entries, problem, true);
}
