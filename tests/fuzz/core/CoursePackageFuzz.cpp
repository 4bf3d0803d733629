// The course package, whatever it holds, unpacks only inside "Courses", and the course files
// it unpacks, packed again by the package writer, unpack to the same files.
#include "core/packages/CoursePackageUnpacker.h"

#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"
#include "support/UnpackedFiles.h"

namespace {

lumfuzz::Files unpacked(const std::string& package)
{
    const std::string root = lumfuzz::freshFolder("Courses");
    lumfuzz::placePackage(CoursePackageUnpacker::kPackageName, package);
    CoursePackageUnpacker unpacker(nullptr);
    if (unpacker.startUnpacking())
        lumfuzz::unpackAll(unpacker);
    return lumfuzz::filesUnder(root);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const lumfuzz::Files first = unpacked(lumfuzz::bytesOf(data, size));
    lumfuzz::check(lumfuzz::filesUnder(lumfuzz::dataFolder().dataFolder() + "Tests").empty(),
        "a course package writes nowhere else");
    for (const auto& [name, bytes] : first)
        lumfuzz::check(
            name.back() == '/' || CoursePackageUnpacker::isCourseEntryName(name), "only course entries are unpacked");
    lumfuzz::checkPackedAgainUnpacksTheSame(
        first, buildCoursePackage, unpacked, "unpacked course files packed again unpack the same");
    return 0;
}
