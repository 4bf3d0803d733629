#pragma once

#include "core/settings/StoredFilePolicy.h"
#include "course/log/CourseActivitiesInfo.h"

#include <cstdint>
#include <string>
#include <vector>

class StoreReporter;

/// One user's file "CourseActivityLog": 344-byte records back to back, no header. It follows
/// the store policy, with one addition: a damaged file that still holds whole records (its
/// length not a multiple of a record, or a record whose name runs past its field) is set
/// aside and reported like any damaged file, and its sound whole records are kept and written
/// into the new file at once, so that no save ever drops them without a word.
class CourseLogFile final {
public:
    /// The most records a file may hold: far more courses than any installation has.
    static constexpr std::size_t kMaxRecords = 10000;
    static constexpr std::uint64_t kMaxBytes = kMaxRecords * kCourseActivitiesInfoSize;

    /// The user's name names the file in messages.
    CourseLogFile(StoreReporter& reporter, std::string userName);

    /// Reads the records into records (emptied first). A missing file is created empty. True
    /// when the file was read whole or created; false when it could not be created, and when a
    /// damaged file could not be set aside (what could be read of it is kept in records, and
    /// saves are refused until a load finds the file sound).
    [[nodiscard]] bool load(const std::string& path, std::vector<CourseActivitiesInfo>& records);
    /// Rewrites the file with exactly these records, atomically; false when that failed (told
    /// to nobody: the log goes on in memory).
    [[nodiscard]] bool save(const std::string& path, const std::vector<CourseActivitiesInfo>& records);

    struct Decoded {
        std::vector<CourseActivitiesInfo> records; // the sound whole records, in file order
        bool damaged = false;
    };
    static Decoded decode(const std::string& bytes);
    static std::string encode(const std::vector<CourseActivitiesInfo>& records);

private:
    bool keepWhatWasRead(const std::string& path, const std::vector<CourseActivitiesInfo>& records);

    StoredFilePolicy mPolicy;
};
