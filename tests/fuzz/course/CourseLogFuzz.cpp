// A course log, whatever it holds, decodes to whole records that encode to bytes decoding to
// the same records, and its store keeps them through a save.
#include "course/log/CourseLogFile.h"

#include "support/FuzzCheck.h"
#include "support/StoreRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = lumfuzz::bytesOf(data, size);
    const CourseLogFile::Decoded first = CourseLogFile::decode(input);
    const std::string written = CourseLogFile::encode(first.records);
    const CourseLogFile::Decoded again = CourseLogFile::decode(written);
    lumfuzz::check(!again.damaged, "an encoded log is sound");
    lumfuzz::check(again.records.size() == first.records.size(), "an encoded log keeps its records");
    lumfuzz::checkSameBytes(CourseLogFile::encode(again.records), written, "a log encodes the same again");

    lumfuzz::checkStoreKeepsWhatItReads("Users/Émile", "CourseActivityLog", input, [](const std::string& folder) {
        lumfuzz::QuietReporter reporter;
        CourseLogFile log(reporter, "Émile");
        std::vector<CourseActivitiesInfo> records;
        const std::string path = folder + "CourseActivityLog";
        if (log.load(path, records))
            (void)log.save(path, records);
        return CourseLogFile::encode(records);
    });
    return 0;
}
