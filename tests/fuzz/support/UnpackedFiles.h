#pragma once

#include "core/packages/PackageWriter.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class PackageUnpacker;

namespace lumfuzz {

/// Every file under a folder by its path inside it (UTF-8), with its bytes, and every folder
/// by its path and a "/", with no bytes.
using Files = std::map<std::string, std::string>;
Files filesUnder(const std::string& folder);

/// Runs a started unpacker to its end without a window.
void unpackAll(PackageUnpacker& unpacker);

/// The files as package entries (Mac Roman names); the file without a final line end, if any,
/// goes last, where a package may hold one.
std::vector<PackageEntry> entriesOf(const Files& files);

/// Puts a package into the resource folder under the given name.
void placePackage(const std::string& name, const std::string& bytes);

/// The property every package target ends with: the files an unpack gave, packed again by the
/// package's writer, unpack to the same files. Nothing is compared when the unpack gave nothing
/// or the writer refuses the files (names or lines it does not take).
using PackageWriterFunction = std::optional<std::string> (*)(const std::vector<PackageEntry>&, std::string*);
void checkPackedAgainUnpacksTheSame(const Files& first, PackageWriterFunction write,
    const std::function<Files(const std::string&)>& unpack, const char* property);

} // namespace lumfuzz
