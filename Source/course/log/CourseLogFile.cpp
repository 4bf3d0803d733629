#include "course/log/CourseLogFile.h"

#include "core/messages/ErrorKeys.h"
#include "core/settings/StoredFileRules.h"

#include <string_view>
#include <utility>

namespace {

using Rules = StoredFileRules;

// A user without a log gets an empty file at the first load, and an empty file holds no
// records. Damaged, and kept aside: anything but a regular file, a file over the limit, an
// unreadable one, and one that is not whole sound records (see CourseLogFile). A damaged file
// that cannot be moved is never replaced: saves are refused until it is repaired or removed.
// Failed saves are told to nobody; the log goes on in memory.
constexpr StoredFileRules kCourseLogRules {
    .whenAbsent = Rules::WhenAbsent::WriteDefaults,
    .whenEmpty = Rules::WhenEmpty::HoldsDefaults,
    .maxBytes = CourseLogFile::kMaxBytes,
    .recordSize = 0, // many records; their whole number is the decoder's to check
    .whenShort = Rules::WhenShort::Damaged,
    .whenDamaged = Rules::WhenDamaged::SetAside,
    .whenNotMovable = Rules::WhenNotMovable::NeverReplaced,
    .saving = Rules::Saving::CreatesTheFile,
    .saveFailures = Rules::SaveFailures::NotTold,
    .naming = Rules::Naming::ByOwner,
    .damagedKeptKey = ErrorKeys::kCourseLogDamaged,
    .damagedNotKeptKey = ErrorKeys::kCourseLogDamagedNotKept,
    .saveFailedKey = nullptr,
};

} // namespace

CourseLogFile::CourseLogFile(StoreReporter& reporter, std::string userName)
    : mPolicy(kCourseLogRules, reporter, std::move(userName))
{
}

CourseLogFile::Decoded CourseLogFile::decode(const std::string& bytes)
{
    Decoded decoded;
    decoded.damaged = bytes.size() % kCourseActivitiesInfoSize != 0;
    const std::string_view all(bytes);
    for (std::size_t at = 0; at + kCourseActivitiesInfoSize <= all.size(); at += kCourseActivitiesInfoSize) {
        if (auto rec = decodeCourseActivitiesInfo(all.substr(at, kCourseActivitiesInfoSize)))
            decoded.records.push_back(*rec);
        else
            decoded.damaged = true;
    }
    return decoded;
}

std::string CourseLogFile::encode(const std::vector<CourseActivitiesInfo>& records)
{
    std::string bytes;
    bytes.reserve(records.size() * kCourseActivitiesInfoSize);
    for (const CourseActivitiesInfo& rec : records)
        bytes += encodeCourseActivitiesInfo(rec);
    return bytes;
}

bool CourseLogFile::load(const std::string& path, std::vector<CourseActivitiesInfo>& records)
{
    records.clear();
    mPolicy.lookAfresh(path);
    StoredFilePolicy::Reading reading = mPolicy.read(path);
    switch (reading.contents) {
    case StoredFilePolicy::Contents::Defaults:
        return true;
    case StoredFilePolicy::Contents::NoFile:
        return mPolicy.write(path, std::string(), true) == StoredFileSave::Saved;
    case StoredFilePolicy::Contents::Bytes: {
        Decoded decoded = decode(reading.bytes);
        records = std::move(decoded.records);
        return decoded.damaged ? keepWhatWasRead(path, records) : true;
    }
    case StoredFilePolicy::Contents::Damaged:
        break;
    }
    return keepWhatWasRead(path, records);
}

bool CourseLogFile::keepWhatWasRead(const std::string& path, const std::vector<CourseActivitiesInfo>& records)
{
    switch (mPolicy.dealWithDamaged(path)) {
    case StoredFilePolicy::Damage::SetAside:
        // The damaged file is kept aside as it was; what could be read of it starts the new one.
        return mPolicy.write(path, encode(records), true) == StoredFileSave::Saved;
    case StoredFilePolicy::Damage::InPlace:
    case StoredFilePolicy::Damage::Ignored:
        break;
    }
    return false;
}

bool CourseLogFile::save(const std::string& path, const std::vector<CourseActivitiesInfo>& records)
{
    return mPolicy.write(path, encode(records)) == StoredFileSave::Saved;
}
