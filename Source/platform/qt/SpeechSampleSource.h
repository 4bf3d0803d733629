#pragma once

#include <QIODevice>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace platform {

/// The samples waiting for the sound output: filled by the synthesising thread, drained by
/// the output as it plays.
class SpeechSampleSource final : public QIODevice {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeechSampleSource)

public:
    SpeechSampleSource() = default;

    /// Any thread.
    void append(const std::int16_t* samples, std::size_t count);
    void clear();
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    mutable std::mutex mMutex;
    std::deque<char> mBytes;
};

} // namespace platform
