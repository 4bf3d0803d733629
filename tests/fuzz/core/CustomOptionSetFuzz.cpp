// A custom option set file, whatever it holds, lists options that, written back as the set's
// records, list the same options.
#include "core/optionsets/CustomOptionsFiles.h"
#include "core/optionsets/CustomOptionsFilesList.h"
#include "core/records/OptionFileRec.h"
#include "core/records/PCRec.h"

#include "platform/files/FileSystem.h"

#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"

namespace {

// Joins the options, encoded as records in list order, into one string that serves both as the
// bytes to compare and as the content of a set file.
std::string listed(const CustomOptionsFilesList& list)
{
    std::string out;
    for (int i = 0; i < list.count(); ++i)
        out += encodePCRec(CustomOptionsFiles::convertToPCRec(*list.optionFileRecFromIndex(i)));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = lumfuzz::freshFolder("CustomOptions3");
    const CustomOptionsFiles files([folder] { return folder; }, [](OptRec&) {});
    const std::string set = "Réglages";
    const std::string path = files.getFilePath(set);
    lumfuzz::check(platform::fs::writeFileAtomically(path, lumfuzz::bytesOf(data, size)) == 0, "the set is written");
    const CustomOptionsFilesList first(files, set);
    // The division drops a partial record at the end: two records and a few stray bytes list two
    // options, and input shorter than one record lists none.
    lumfuzz::check(first.count() == static_cast<int>(size / kPCRecSize), "every whole record is an option");
    const std::string written = listed(first);
    lumfuzz::check(platform::fs::writeFileAtomically(path, written) == 0, "the set is written back");
    const CustomOptionsFilesList again(files, set);
    // Compared with the first listing, not with the fuzzed bytes, since those may end in a partial
    // record that the listing leaves out.
    lumfuzz::checkSameBytes(listed(again), written, "written options list the same");
    return 0;
}
