// A user's recent documents, whatever the file holds, load to at most ten paths that save
// and load again unchanged.
#include "reading/stores/RecentDocuments.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumfuzz::checkStoreKeepsWhatItReads(
        "Users/Émile", "recentDocuments", lumfuzz::bytesOf(data, size), [](const std::string& folder) {
            lumfuzz::QuietReporter reporter;
            RecentDocuments recent([folder] { return folder; }, reporter);
            const std::vector<std::string> paths = recent.recentDocuments();
            lumfuzz::check(paths.size() <= RecentDocuments::kMaxDocuments, "at most ten recent documents");
            std::string held;
            for (const auto& path : paths)
                held += path + "\n";
            // Noting the newest again keeps the list as it is and saves it.
            if (!paths.empty())
                (void)recent.noteNewRecentDocument(paths.front());
            return held;
        });
    return 0;
}
