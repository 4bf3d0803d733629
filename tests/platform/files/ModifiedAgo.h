#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace lumtest {

/// Sets the path's modification time to `ago` seconds before now (negative: in the future),
/// as a file left that long ago would have it.
inline void modifiedAgo(const std::string& path, std::int64_t ago)
{
    struct timespec now;
    ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &now), 0);
    struct timespec times[2] = {now, now};
    times[1].tv_sec -= static_cast<time_t>(ago);
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

} // namespace lumtest
