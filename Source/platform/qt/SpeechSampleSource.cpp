#include "platform/qt/SpeechSampleSource.h"

#include <QMetaObject>

#include <algorithm>

namespace platform {

void SpeechSampleSource::append(const std::int16_t* samples, std::size_t count)
{
    {
        std::lock_guard lock(mMutex);
        for (std::size_t i = 0; i < count; ++i) {
            // Little-endian 16-bit, the sample format the output is opened with.
            const auto value = static_cast<std::uint16_t>(samples[i]);
            mBytes.push_back(static_cast<char>(value & 0xFF));
            mBytes.push_back(static_cast<char>(value >> 8));
        }
    }
    // The output listens on its own thread's loop; tell it there is more to play.
    QMetaObject::invokeMethod(
        this, [this] { emit readyRead(); }, Qt::QueuedConnection);
}

void SpeechSampleSource::clear()
{
    std::lock_guard lock(mMutex);
    mBytes.clear();
}

qint64 SpeechSampleSource::bytesAvailable() const
{
    std::lock_guard lock(mMutex);
    return static_cast<qint64>(mBytes.size()) + QIODevice::bytesAvailable();
}

qint64 SpeechSampleSource::readData(char* data, qint64 maxSize)
{
    std::lock_guard lock(mMutex);
    const auto count = static_cast<std::size_t>(std::min<qint64>(maxSize, static_cast<qint64>(mBytes.size())));
    std::copy_n(mBytes.begin(), count, data);
    mBytes.erase(mBytes.begin(), mBytes.begin() + static_cast<std::ptrdiff_t>(count));
    return static_cast<qint64>(count);
}

} // namespace platform
