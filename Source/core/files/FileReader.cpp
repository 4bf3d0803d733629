/*
 * Holds a file in memory and reads it in sequence, keeping the position from 0 to size().
 */
#include "core/files/FileReader.h"

#include "platform/files/FileSystem.h"

#include <cstring>
#include <limits>

bool FileReader::openWithPath(const std::string& path)
{
    auto data = platform::fs::readFile(path);
    // The limit makes size() fit 32 bits; a failed open leaves the earlier data and position.
    if (!data || data->size() > static_cast<size_t>(std::numeric_limits<std::int32_t>::max()))
        return false;
    mData = std::move(*data);
    mPosition = 0;
    return true;
}

bool FileReader::readBytes(void* buffer, std::int32_t length)
{
    // Subtracting cannot overflow here, as mPosition + length could.
    if (length < 0 || mPosition < 0 || length > size() - mPosition)
        return false;
    std::memcpy(buffer, mData.data() + mPosition, static_cast<size_t>(length));
    mPosition += length;
    return true;
}

void FileReader::setRelPosition(std::int32_t offset)
{
    // Widened so the sum cannot overflow before it is clamped.
    std::int64_t p = std::int64_t {mPosition} + offset;
    if (p < 0)
        p = 0;
    if (p > size())
        p = size();
    mPosition = static_cast<std::int32_t>(p);
}
