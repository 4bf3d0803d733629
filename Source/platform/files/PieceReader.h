#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::fs {

/// Reads one regular file a piece at a time, so that a caller can show its progress and stop
/// between pieces. Never waits on a named pipe. The file is closed when the reader goes.
class PieceReader final {
public:
    PieceReader() = default;
    ~PieceReader();
    PieceReader(const PieceReader&) = delete;
    PieceReader& operator=(const PieceReader&) = delete;

    /// Opens the file; kNoErr, or the file-system code of what failed (a folder, pipe or
    /// device is kIoErr). The size is the file's when it was opened.
    std::int32_t open(const std::string& path);
    std::uint64_t size() const { return mSize; }
    std::uint64_t bytesRead() const { return mRead; }
    /// Appends at most maxBytes more to into; false on a read error or when the file grew
    /// past the size it had (a file changing under the reader is not read in full).
    bool readPiece(std::string& into, std::size_t maxBytes);
    /// True once every byte of the size has been read.
    bool atEnd() const { return mRead >= mSize; }

private:
    int mFd = -1;
    std::uint64_t mSize = 0;
    std::uint64_t mRead = 0;
};

} // namespace platform::fs
