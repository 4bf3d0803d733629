/*
 * Reads an unpacked folder tree into a map and turns that map back into package entries, so that a
 * package can be unpacked, packed and unpacked again. checkPackedAgainUnpacksTheSame joins the
 * steps: entriesOf feeds the writer, and the caller's unpack gives the files to compare with the
 * first ones. Both sides are sorted maps, so the order in which files were unpacked does not
 * count.
 */
#include "support/UnpackedFiles.h"

#include "core/packages/PackageUnpacker.h"
#include "platform/files/FileSystem.h"
#include "platform/text/MacRoman.h"
#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"

namespace lumfuzz {

namespace {

void collect(const std::string& folder, const std::string& prefix, Files& files)
{
    for (const auto& entry : platform::fs::list(folder).value_or(std::vector<platform::fs::Entry> {})) {
        const std::string path = folder + "/" + entry.name;
        if (entry.isDirectory) {
            // Keyed with its slash, so an empty folder counts in the comparison too.
            files[prefix + entry.name + "/"] = std::string();
            collect(path, prefix + entry.name + "/", files);
        } else
            files[prefix + entry.name] = fileBytes(path);
    }
}

} // namespace

Files filesUnder(const std::string& folder)
{
    Files files;
    collect(folder, "", files);
    return files;
}

void unpackAll(PackageUnpacker& unpacker)
{
    unpacker.runToEnd();
    check(unpacker.isFinished(), "an unpacker run to its end is finished");
}

std::vector<PackageEntry> entriesOf(const Files& files)
{
    std::vector<PackageEntry> entries;
    std::optional<PackageEntry> unfinished;
    for (const auto& [name, bytes] : files) {
        if (name.back() == '/')
            continue; // a folder comes with the files inside it
        const auto macRoman = platform::utf8ToMacRoman(name);
        // a name without a Mac Roman form goes in as its bytes, for the unpacker to refuse
        PackageEntry entry {macRoman ? *macRoman : platform::MacRomanText(name), bytes};
        // The first file without a final line end is held back and added last: a = "x" and b =
        // "y\n" give b, then a. An empty file is not held back, and a second unfinished one keeps
        // its place in name order.
        if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r' && !unfinished)
            unfinished = std::move(entry);
        else
            entries.push_back(std::move(entry));
    }
    if (unfinished)
        entries.push_back(std::move(*unfinished));
    return entries;
}

void placePackage(const std::string& name, const std::string& bytes)
{
    check(platform::fs::writeFileAtomically(dataFolder().resources() + name, bytes) == 0, "the package is placed");
}

void checkPackedAgainUnpacksTheSame(const Files& first, PackageWriterFunction write,
    const std::function<Files(const std::string&)>& unpack, const char* property)
{
    if (first.empty())
        return;
    std::string problem;
    const std::optional<std::string> again = write(entriesOf(first), &problem);
    if (!again)
        return;
    check(unpack(*again) == first, property);
}

} // namespace lumfuzz
