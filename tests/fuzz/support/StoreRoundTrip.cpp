/*
 * Runs a store twice over the same file and compares what it held and what it saved.
 */
#include "support/StoreRoundTrip.h"

#include "platform/files/FileSystem.h"
#include "support/FuzzCheck.h"
#include "support/FuzzDataFolder.h"

namespace lumfuzz {

void checkStoreKeepsWhatItReads(const std::string& folder, const std::string& fileName, const std::string& input,
    const std::function<std::string(const std::string& folder)>& loadAndSave)
{
    const std::string where = freshFolder(folder);
    const std::string path = where + fileName;
    check(platform::fs::writeFileAtomically(path, input) == 0, "the input is written");
    const std::string heldFirst = loadAndSave(where);
    // The first save is the measure, not the input: a store may drop or rewrite what it cannot
    // use, but from then on nothing may change.
    const std::string savedFirst = fileBytes(path);
    const std::string heldAgain = loadAndSave(where);
    checkSameBytes(heldAgain, heldFirst, "what was saved loads to what the store held");
    checkSameBytes(fileBytes(path), savedFirst, "what was saved is saved again unchanged");
}

} // namespace lumfuzz
