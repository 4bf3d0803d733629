#pragma once

#include <cstdint>
#include <string>

/// A byte reader over a whole file held in memory.
class FileReader final {
public:
    /// Reads the whole file; false when it cannot be read in full.
    bool openWithPath(const std::string& path);
    /// Copies length bytes from the read position and advances it; false (nothing copied)
    /// when fewer than length bytes remain.
    bool readBytes(void* buffer, std::int32_t length);
    /// Moves the read position by a signed offset, kept within the data.
    void setRelPosition(std::int32_t offset);
    std::int32_t size() const { return static_cast<std::int32_t>(mData.size()); }
    std::int32_t position() const { return mPosition; }

private:
    std::string mData;
    std::int32_t mPosition = 0;
};
