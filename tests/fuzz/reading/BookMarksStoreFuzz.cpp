// A user's "bookmarks", whatever the file holds, load to bookmarks that save and load again
// unchanged.
#include "reading/stores/BookMarks.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

// Lists the loaded bookmarks as lines of name, path and position, then walks them path by path
// before saving. The returned text is built before both steps, so it shows the bookmarks as
// loaded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumfuzz::checkStoreKeepsWhatItReads(
        "Users/Émile", "bookmarks", lumfuzz::bytesOf(data, size), [](const std::string& folder) {
            lumfuzz::QuietReporter reporter;
            BookMarks marks([folder] { return folder; }, reporter);
            std::string held;
            for (const BookMark& mark : marks.all()) {
                lumfuzz::check(mark.position >= 0, "a bookmark's position is never negative");
                held += mark.name + "|" + mark.path + "|" + std::to_string(mark.position) + "\n";
            }
            // The path list is built before it is counted, and each path's file list before its
            // bookmarks are. The bookmarks fetched are dropped: the walk only exercises the
            // lookups.
            marks.initPathList();
            for (int i = 0; i < marks.pathListCount(); ++i) {
                marks.initFileListFromPath(marks.pathListAtIndex(i));
                for (int k = 0; k < marks.bookMarkCountForCurrentPath(); ++k)
                    (void)marks.bookMarkListForCurrentPathAtIndex(k);
            }
            (void)marks.saveChanges();
            return held;
        });
    return 0;
}
