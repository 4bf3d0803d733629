// A user's score file, whatever it holds, loads to scores that save and load again unchanged.
#include "core/users/ScoresList.h"
#include "platform/text/PropertyList.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lumfuzz::checkStoreKeepsWhatItReads(
        "Users/Émile", "Testres3m.db", lumfuzz::bytesOf(data, size), [](const std::string& folder) {
            lumfuzz::QuietReporter reporter;
            ScoresList scores("Émile", folder, reporter);
            platform::PlistValue::Array held;
            for (const ScoreRec& score : scores.scores())
                held.push_back(score.toDictionary());
            (void)scores.saveFile();
            return platform::serializePropertyList(platform::PlistValue(held));
        });
    return 0;
}
